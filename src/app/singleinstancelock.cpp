///////////////////////////////////////////////////////////////////////////////
// Name:        singleinstancelock.cpp
// Purpose:     SingleInstanceLock: an fcntl-locked file in the runtime or home folder.
///////////////////////////////////////////////////////////////////////////////

#include "singleinstancelock.h"

#include <wx/filefn.h>
#include <wx/utils.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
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

} // namespace

SingleInstanceLock::~SingleInstanceLock()
{
    if (m_fd >= 0)
        close(m_fd);
}

bool SingleInstanceLock::Create(const wxString& name)
{
    for (const wxString& folder : {RuntimeFolder(), wxGetHomeDir()})
    {
        if (folder.empty())
            continue;
        const Outcome outcome = TryFolder(folder, name);
        if (outcome == Outcome::Unusable)
            continue;
        m_anotherRunning = outcome == Outcome::HeldByAnother;
        return true;
    }
    return false;
}

SingleInstanceLock::Outcome SingleInstanceLock::TryFolder(const wxString& folder,
                                                          const wxString& name)
{
    const wxString path = folder + "/" + name;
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
    // the file once and keeps the descriptor to its end.
    if (fcntl(fd, F_SETLK, &whole) == 0)
    {
        m_fd = fd;
        m_path = path;
        return Outcome::Taken;
    }
    const int error = errno;
    close(fd);
    if (error == EACCES || error == EAGAIN)
    {
        m_path = path;
        return Outcome::HeldByAnother;
    }
    // Locks are not supported there (some network file systems): try the next place.
    return Outcome::Unusable;
}
