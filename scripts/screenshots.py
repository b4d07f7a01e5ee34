"""Takes the README's screenshots of the running program; scripts/screenshots.sh runs it on a
virtual display."""
import subprocess
import sys
import time

top = sys.argv[1]
sys.path.insert(0, f"{top}/tests/e2e")
import harness as h  # noqa: E402

h.start_session()
process, dialog = h.start_converter(f"{top}/build/src/app/radixmorph")
# A number worth reading: typed into the decimal field, which follows the hexadecimal one.
h.x().screen().root.warp_pointer(0, 0)
h.key("Tab")
h.type_text("3735928559")
h.expect_forms("hex=DE  AD  BE  EF|dec=3735928559|boxes=11011110101011011011111011101111|"
               "labels=11011110 10101101 10111110 11101111")
# The check marks' fade-in is over by then.
time.sleep(0.5)
subprocess.run(["import", "-frame", "-window", str(dialog), f"{top}/docs/converter.png"], check=True)
h.click_widget("push button", "About")
(about,) = h.wait_for_windows("About")
h.x().screen().root.warp_pointer(0, 0)
h.x().sync()
time.sleep(0.5)
subprocess.run(["import", "-frame", "-window", str(about), f"{top}/docs/about.png"], check=True)
print("wrote docs/converter.png and docs/about.png")
