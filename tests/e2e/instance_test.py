# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Kestrovane
"""One instance per user, decided by the kernel's lock and nothing else: a table of start-up
situations, each started as the real program, each saying whether the start runs or is refused
with the message. A normal end and an end by signal are both clean and leave no lock behind.

  instance_test.py PROGRAM LOGIN_SHIM
"""
import os
import pwd
import shutil
import signal
import subprocess
import sys
import tempfile

import harness as h

program, login_shim = sys.argv[1:3]
home = h.start_session()
runtime = tempfile.mkdtemp(prefix="radixmorph-runtime.")
h.at_end(lambda: shutil.rmtree(runtime, ignore_errors=True))
os.environ["XDG_RUNTIME_DIR"] = runtime
# The other users' homes, made as root where the user nobody can reach them (the scratch home
# is private), and removed with the rest however the test ends.
others = tempfile.mkdtemp(prefix="radixmorph-others.")
os.chmod(others, 0o755)
h.at_end(lambda: shutil.rmtree(others, ignore_errors=True))
login = pwd.getpwuid(os.getuid()).pw_name
# Every start takes the lock in the home folder first (in a hidden folder, so that the home shows
# no file of the program's), and in the runtime folder as well.
home_locks = os.path.join(home, ".radixmorph")
lock = os.path.join(home_locks, f"Radixmorph-{login}")
runtime_lock = os.path.join(runtime, f"Radixmorph-{login}")
ERROR = "Radixmorph Error"


def environment(changes):
    """The test's environment with changes: {name: value}, a value of None unsetting it."""
    env = dict(os.environ)
    for name, value in changes.items():
        if value is None:
            env.pop(name, None)
        else:
            env[name] = value
    return env


def expect_runs(what, **changes):
    """Starts the program and checks that it runs: its dialog comes, and closing it ends it
    with 0."""
    process = h.start([program], env=environment(changes))
    (dialog,) = h.wait_for_windows("Radixmorph")
    if h.windows_titled(ERROR):
        h.fail(f"{what}: refused")
    h.close_and_expect_status(process, dialog, 0, what)
    print(f"runs: {what}")


def expect_refused(what, **changes):
    """Starts the program while another copy runs and checks that it is refused: the error box
    comes with the message, no second dialog, and a non-zero status once the box is closed."""
    process = h.start([program], env=environment(changes))
    (error,) = h.wait_for_windows(ERROR)
    if len(h.windows_titled("Radixmorph")) != 1:
        h.fail(f"{what}: a second dialog")
    h.close_window(error)
    if h.wait_for_exit(process) == 0:
        h.fail(f"{what}: the refused start ended with status 0")
    print(f"refused: {what}")


def start_first(**changes):
    """A copy that stays running, and its dialog."""
    process = h.start([program], env=environment(changes))
    (dialog,) = h.wait_for_windows("Radixmorph")
    return process, dialog


def stop_first(first):
    process, dialog = first
    h.close_window(dialog)
    h.wait_for_exit(process)


def visible(folder):
    return sorted(name for name in os.listdir(folder) if not name.startswith("."))


# A copy that ends by a signal leaves its lock file behind, but not its lock.
shown_before = visible(home)
for signal_number in (signal.SIGKILL, signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
    name = signal.Signals(signal_number).name
    process, dialog = start_first()
    if not os.path.isfile(lock):
        h.fail("no lock file in the home folder's hidden folder")
    if visible(home) != shown_before:
        h.fail(f"the home folder shows new files: {visible(home)}")
    if os.stat(home_locks).st_mode & 0o777 != 0o700:
        h.fail("the hidden lock folder is open to others")
    if not os.path.isfile(runtime_lock):
        h.fail("no lock file in the runtime folder")
    expect_refused(f"a second start while the first runs (before {name})")
    process.send_signal(signal_number)
    status = h.wait_for_exit(process)
    h.wait_for_windows("Radixmorph", 0)
    if signal_number != signal.SIGKILL and status < 0:
        h.fail(f"{name} killed the program (status {status})")
    if not os.path.isfile(lock):
        h.fail("the lock file went away")
    expect_runs(f"after a copy ended by {name}")

# A termination signal also ends the program while a modal box is open over the converter.
process, dialog = start_first()
h.click_widget("push button", "Help")
h.wait_for_windows("Help")
process.send_signal(signal.SIGTERM)
if h.wait_for_exit(process) < 0:
    h.fail("SIGTERM with the Help box open killed the program")
h.wait_for_windows("Help", 0)
expect_runs("after SIGTERM with the Help box open")

# Whatever an earlier lock file holds, it is the lock that counts: the ids of live unrelated
# processes (this script, init), nothing, or garbage.
for content in (str(os.getpid()).encode(), b"1", b"", b"garbage%\x01\xff"):
    with open(lock, "wb") as held:
        held.write(content)
    os.chmod(lock, 0o600)
    expect_runs(f"with a lock file holding {content!r}")

# Racing starts, as a double click on a launcher makes them: exactly one converter each time.
for pair in range(1, 21):
    one, two = h.start([program]), h.start([program])
    (dialog,) = h.wait_for_windows("Radixmorph")
    (error,) = h.wait_for_windows(ERROR)
    survivor = [w[2] for w in h.windows() if w[0] == dialog][0]
    if survivor not in (one.pid, two.pid):
        h.fail(f"pair {pair}: the dialog of another process")
    h.close_window(error)
    refused, kept = (two, one) if survivor == one.pid else (one, two)
    if h.wait_for_exit(refused) == 0:
        h.fail(f"pair {pair}: the refused start ended with 0")
    if len(h.windows_titled("Radixmorph")) != 1:
        h.fail(f"pair {pair}: two converters")
    h.close_window(dialog)
    h.wait_for_exit(kept)
print("runs once: 20 racing start pairs")

# A first copy slowed down while it takes the lock: the kernel's answer is there as soon as the
# lock is, and before it nobody holds it. Either way exactly one copy runs.
for when in ("delay_exit", "delay_enter"):
    slowed = h.start(["strace", "-f", "-qq", "-o", "/dev/null", "-P", lock, "-e", "trace=fcntl",
                      "-e", f"inject=fcntl:{when}=3000000", program])
    h.wait_for(lambda: os.path.isfile(lock), "the slowed copy's lock file", 10)
    quick = h.start([program])
    (dialog,) = h.wait_for_windows("Radixmorph")
    (error,) = h.wait_for_windows(ERROR)
    h.close_window(error)
    h.close_window(dialog)
    h.wait_for_exit(quick)
    h.wait_for_exit(slowed)
    if h.windows_titled("Radixmorph"):
        h.fail(f"{when}: another converter came")
    print(f"runs once: a first copy slowed by {when}")

# Two starts with one home always meet, whatever their environments say of the runtime folder:
# one with it and one without, in both orders, and one whose runtime folder fails the checks (not
# private to the user) beside one whose folder passes.
shared = tempfile.mkdtemp(prefix="shared.", dir=runtime)
os.chmod(shared, 0o755)
SETTINGS = {"with": runtime, "without": None, "failing": shared}
for first_setting, second_setting in (("with", "without"), ("without", "with"),
                                      ("failing", "with"), ("with", "failing"),
                                      ("without", "failing")):
    first = start_first(XDG_RUNTIME_DIR=SETTINGS[first_setting])
    expect_refused(f"a start {second_setting} the runtime folder beside one {first_setting} it",
                   XDG_RUNTIME_DIR=SETTINGS[second_setting])
    stop_first(first)
if os.listdir(shared):
    h.fail("a lock file in a runtime folder that fails the checks")
shutil.rmtree(shared)

# Where no lock file can be made in the home folder and there is no runtime folder, the lock that
# needs no file still lets exactly one copy run.
def symlink_at(folder, path):
    os.symlink(os.path.join(folder, "elsewhere"), path)
    return folder


def fifo_at(folder, path):
    os.mkfifo(path, 0o600)
    return folder


def directory_at(folder, path):
    os.mkdir(path, 0o700)
    return folder


def hidden_folder_a_file(folder, _):
    os.rmdir(os.path.join(folder, ".radixmorph"))
    open(os.path.join(folder, ".radixmorph"), "w").close()
    return folder


def home_is_a_file(folder, _):
    path = os.path.join(folder, "a-file")
    open(path, "w").close()
    return path


# Each makes, in a folder of its own, a home whose lock path cannot hold the lock, and returns
# what HOME is set to.
UNUSABLE_HOMES = {"the home's lock path a symlink": symlink_at,
                  "the home's lock path a FIFO": fifo_at,
                  "the home's lock path a directory": directory_at,
                  "the home's hidden lock folder a file": hidden_folder_a_file,
                  "HOME pointing at a file": home_is_a_file}
for what, make in UNUSABLE_HOMES.items():
    folder = tempfile.mkdtemp(prefix="radixmorph-unusable.")
    h.at_end(lambda folder=folder: shutil.rmtree(folder, ignore_errors=True))
    os.mkdir(os.path.join(folder, ".radixmorph"), 0o700)
    spoiled = make(folder, os.path.join(folder, ".radixmorph", f"Radixmorph-{login}"))
    first = start_first(HOME=spoiled, XDG_RUNTIME_DIR=None)
    expect_refused(f"a second start with {what} and no runtime folder",
                   HOME=spoiled, XDG_RUNTIME_DIR=None)
    stop_first(first)
    # The lock went with the first copy.
    expect_runs(f"after a copy with {what}", HOME=spoiled,
                XDG_RUNTIME_DIR=None)

# Logins that are no valid file name, too long for one or holding '/', still get a lock of their
# own, with a name the folder can hold. The sanitizers' runtime is told that a preloaded library
# comes before it on purpose.
sanitizer_options = os.environ.get("ASAN_OPTIONS")
for odd_login in ("l" * 250, f"ou=people/uid={login}"):
    shown = odd_login[:20] + "..."
    as_odd = dict(LD_PRELOAD=login_shim, RADIXMORPH_TEST_LOGIN=odd_login,
                  ASAN_OPTIONS=(sanitizer_options + ":" if sanitizer_options else "")
                  + "verify_asan_link_order=0")
    first = start_first(**as_odd)
    expect_refused(f"a second start under the login '{shown}'", **as_odd)
    stop_first(first)
    # The ordinary login's lock is another one: a copy under it runs beside the odd one.
    first = start_first(**as_odd)
    ordinary = h.start([program])
    h.wait_for_windows("Radixmorph", 2)
    if h.windows_titled(ERROR):
        h.fail("the ordinary login was refused")
    ordinary.terminate()
    h.wait_for_exit(ordinary)
    stop_first(first)
    print(f"runs: the ordinary login beside the login '{shown}'")
    for folder in (home_locks, runtime):
        odd_files = [name for name in os.listdir(folder)
                     if name.startswith("Radixmorph-") and name != f"Radixmorph-{login}"]
        if len(odd_files) != 1:
            h.fail(f"login '{shown}': expected one lock file of its own in {folder}, "
                   f"have: {odd_files}")
        if len(odd_files[0].encode()) > 255:
            h.fail("a lock file name over 255 bytes")
        os.remove(os.path.join(folder, odd_files[0]))


def start_as_other_user(home_folder, writable, **changes):
    """The program as the user nobody with that home (made by root, writable by nobody only when
    asked), on this display, in a clean environment but for the display and the sanitizers'
    options. Returns runuser's process and the program's own id; needs root."""
    os.makedirs(home_folder, exist_ok=True)
    os.chmod(home_folder, 0o777 if writable else 0o755)
    # What nobody needs beside its home: a copy of the program it can reach whatever the folders
    # above the build allow, the display's cookie, and a place for its process id.
    run = tempfile.mkdtemp(prefix="radixmorph-other.")
    os.chmod(run, 0o777)
    h.at_end(lambda: shutil.rmtree(run, ignore_errors=True))
    shutil.copy(program, os.path.join(run, "radixmorph"))
    env = ["HOME=" + home_folder, "DISPLAY=" + os.environ["DISPLAY"], "PATH=/usr/bin:/bin"]
    if os.environ.get("XAUTHORITY"):
        shutil.copy(os.environ["XAUTHORITY"], os.path.join(run, "xauth"))
        os.chmod(os.path.join(run, "xauth"), 0o644)
        env.append("XAUTHORITY=" + os.path.join(run, "xauth"))
    env += [f"{name}={os.environ[name]}" for name in ("ASAN_OPTIONS", "LSAN_OPTIONS",
                                                        "UBSAN_OPTIONS") if name in os.environ]
    env += [f"{name}={value}" for name, value in changes.items()]
    pid_file = os.path.join(run, "pid")
    # The shell writes its own id and then becomes the program, so the id is the program's.
    session = h.start(["runuser", "-u", "nobody", "--", "env", "-i"] + env +
                      ["sh", "-c", 'echo $$ >"$1"; exec "$2"', "sh", pid_file,
                       os.path.join(run, "radixmorph")])
    h.wait_for(lambda: os.path.isfile(pid_file) and os.path.getsize(pid_file),
               "the other user's copy to start", 10)
    with open(pid_file) as pid:
        other = int(pid.read())
    # runuser itself is never signalled (it would pass it on to this whole process group); the
    # copy is ended by its own id, and runuser then ends by itself.
    h.at_end(lambda: os.kill(other, signal.SIGTERM) if session.poll() is None else None)
    return session, other


# Another user at the same time, and a user whose runtime folder and home both refuse the lock:
# both run. Starting a copy as another user needs root.
if os.getuid() == 0 and shutil.which("runuser") and \
        subprocess.run(["id", "nobody"], capture_output=True).returncode == 0:
    first = start_first()
    session, other = start_as_other_user(os.path.join(others, "home"), True)
    h.wait_for_windows("Radixmorph", 2)
    os.kill(other, signal.SIGTERM)
    h.wait_for_exit(session)
    stop_first(first)
    print("runs: another user at the same time")

    nowhere = os.path.join(others, "nowhere")
    os.makedirs(os.path.join(nowhere, "runtime"))
    os.chmod(nowhere, 0o755)
    os.chmod(os.path.join(nowhere, "runtime"), 0o755)
    session, other = start_as_other_user(os.path.join(nowhere, "home"), False,
                                         XDG_RUNTIME_DIR=os.path.join(nowhere, "runtime"))
    (dialog,) = h.wait_for_windows("Radixmorph")
    if h.windows_titled(ERROR):
        h.fail("an unwritable home was reported")
    print("runs: no writable runtime folder or home")
    # With no file anywhere, the lock that needs none still refuses a second copy.
    second, _ = start_as_other_user(os.path.join(nowhere, "home"), False)
    (error,) = h.wait_for_windows(ERROR)
    if len(h.windows_titled("Radixmorph")) != 1:
        h.fail("a second copy with an unwritable home and no runtime folder")
    h.close_window(error)
    if h.wait_for_exit(second) == 0:
        h.fail("the refused start with an unwritable home ended with status 0")
    print("refused: a second start with an unwritable home and no runtime folder")
    h.close_window(dialog)
    status = h.wait_for_exit(session)
    if status != 0:
        h.fail(f"with nowhere to lock, the program ended with status {status}")
else:
    print("skipped the other users' starts: they need root")
print("single-instance guard: ok")
