///////////////////////////////////////////////////////////////////////////////
// Name:        singleinstancelock.cpp
// Purpose:     SingleInstanceLock: fcntl-locked files in the home and runtime folders.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#include "singleinstancelock.h"

#include <wx/utils.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{

// The desktop's runtime folder, if it is what the XDG base directory rules promise: an absolute
// path to a folder of this user's that nobody else may enter.
wxString RuntimeFolder()
{
    const char* folder = std::getenv("XDG_RUNTIME_DIR");
    if (!folder || folder[0] != '/')
        return wxString();
    struct stat info;
    if (stat(folder, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid() ||
        (info.st_mode & 0777) != 0700)
        return wxString();
    return wxString::FromUTF8(folder);
}

// 64-bit FNV-1a: two different names share a value by accident about once in 2^64.
std::uint64_t Fnv1a(const std::string& bytes)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char byte : bytes)
    {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    return hash;
}

// Where a cut after `length` bytes would not split a UTF-8 character.
size_t CharacterBoundary(const std::string& bytes, size_t length)
{
    while (length > 0 && (static_cast<unsigned char>(bytes[length]) & 0xC0) == 0x80)
        --length;
    return length;
}

// The home's lock is kept in a hidden folder of its own, so that the home shows no file of the
// program's. It is the same folder however the program is started (whatever the environment says
// of the XDG folders), so two starts with one home meet there. Made private to the user where it
// is missing; a folder that is not the user's own is no place for the lock.
wxString HomeLockFolder()
{
    const wxString folder = wxGetHomeDir() + "/.radixmorph";
    if (mkdir(folder.fn_str(), 0700) != 0 && errno != EEXIST)
        return wxString();
    struct stat info;
    if (stat(folder.fn_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid())
        return wxString();
    return folder;
}

} // namespace

SingleInstanceLock::~SingleInstanceLock()
{
    ReleaseAll();
}

wxString SingleInstanceLock::FileNameFor(const wxString& name)
{
    return ShortenedName(name, NAME_MAX);
}

wxString SingleInstanceLock::SocketNameFor(const wxString& name, const wxString& home)
{
    // The user id first: that part is never cut, so two users never share a name by a cut.
    // The home as the kernel resolves it, so that two spellings of one folder meet. sun_path
    // holds the leading NUL that makes the name abstract, and the name after it.
    char resolved[PATH_MAX];
    const wxString folder =
        realpath(home.fn_str(), resolved) ? wxString(resolved, wxConvFile) : home;
    return ShortenedName(wxString::Format("%lu:", static_cast<unsigned long>(getuid())) + name +
                             ":" + folder,
                         sizeof(sockaddr_un::sun_path) - 1);
}

wxString SingleInstanceLock::ShortenedName(const wxString& name, size_t limit)
{
    const std::string bytes(name.utf8_str());
    if (bytes.size() <= limit && bytes.find('/') == std::string::npos)
        return name;
    // What is left of the name stays readable; the hash of all of it tells apart two names that
    // agree as far as the cut.
    const wxString suffix =
        wxString::Format("-%016llx", static_cast<unsigned long long>(Fnv1a(bytes)));
    std::string kept = bytes.substr(
        0, CharacterBoundary(bytes, std::min<size_t>(bytes.size(), limit - suffix.length())));
    for (char& byte : kept)
    {
        if (byte == '/')
            byte = '_';
    }
    return wxString::FromUTF8(kept) + suffix;
}

bool SingleInstanceLock::Create(const wxString& name)
{
    const wxString fileName = FileNameFor(name);
    bool placed = false;
    // The home folder first: a start that finds it held is refused before it takes anything in
    // a runtime folder, so two starts racing with different environments can never refuse each
    // other.
    for (const wxString& folder : {HomeLockFolder(), RuntimeFolder()})
    {
        if (folder.empty())
            continue;
        const Outcome outcome = TryFolder(folder, fileName);
        if (outcome == Outcome::Unusable)
            continue;
        placed = true;
        if (outcome == Outcome::HeldByAnother)
        {
            m_anotherRunning = true;
            // A refused start holds nothing while its message is shown.
            ReleaseAll();
            return true;
        }
    }
    // Last, so that the order in which locks are taken is the same for every start: the one
    // refused at a lock has taken only locks that every other start takes before it, and gives
    // them back.
    const Outcome outcome = TrySocket(SocketNameFor(name, wxGetHomeDir()));
    if (outcome == Outcome::HeldByAnother)
    {
        m_anotherRunning = true;
        ReleaseAll();
    }
    return placed || outcome != Outcome::Unusable;
}

void SingleInstanceLock::ReleaseAll()
{
    for (int fd : m_fds)
        close(fd);
    m_fds.clear();
}

SingleInstanceLock::Outcome SingleInstanceLock::TryFolder(const wxString& folder,
                                                          const wxString& fileName)
{
    const wxString path = folder + "/" + fileName;
    // The file is opened, never replaced or removed: two copies starting at once open the same
    // file, and the lock on it lets exactly one of them in. Removing it at the end would let a
    // third copy lock a new file while a second still holds the old one.
    const int fd = open(path.fn_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return Outcome::Unusable;
    struct stat info;
    // Only a file of the user's own counts: another user's file could be held to lock them out.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != getuid())
    {
        close(fd);
        return Outcome::Unusable;
    }
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    // A process's fcntl locks go when it closes any descriptor of the file; this process opens
    // each file once and keeps the descriptor to its end.
    if (fcntl(fd, F_SETLK, &whole) == 0)
    {
        m_fds.push_back(fd);
        return Outcome::Taken;
    }
    const int error = errno;
    close(fd);
    if (error == EACCES || error == EAGAIN)
        return Outcome::HeldByAnother;
    // Locks are not supported there (some network file systems): the other place decides.
    return Outcome::Unusable;
}

SingleInstanceLock::Outcome SingleInstanceLock::TrySocket(const wxString& socketName)
{
    // An abstract socket (a name in the kernel, not on a disk) needs no writable folder, and
    // the kernel frees its name the moment the process ends, however it ends (docs/platform.md,
    // "No lock file can be made").
    const std::string bytes(socketName.utf8_str());
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, bytes.data(), bytes.size());
    const socklen_t length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + bytes.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return Outcome::Unusable;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 && listen(fd, SOMAXCONN) == 0)
    {
        m_fds.push_back(fd);
        return Outcome::Taken;
    }
    const bool nameTaken = errno == EADDRINUSE;
    close(fd);
    if (!nameTaken)
        return Outcome::Unusable;
    // Anybody may bind any abstract name, so the name alone proves nothing: only a holder that
    // the kernel says runs as this user counts, as with the files. A name held by another user
    // (to lock this one out) or a holder that cannot be asked is no answer either way. The
    // holder never accepts, so each refused start's probe waits in its queue until it ends:
    // after SOMAXCONN refused starts in one run the socket stops answering, and the files
    // decide alone.
    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (probe < 0)
        return Outcome::Unusable;
    Outcome outcome = Outcome::Unusable;
    ucred holder = {};
    socklen_t credentialsLength = sizeof(holder);
    if (connect(probe, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
        getsockopt(probe, SOL_SOCKET, SO_PEERCRED, &holder, &credentialsLength) == 0 &&
        holder.uid == getuid())
        outcome = Outcome::HeldByAnother;
    close(probe);
    return outcome;
}
