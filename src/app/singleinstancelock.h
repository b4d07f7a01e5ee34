///////////////////////////////////////////////////////////////////////////////
// Name:        singleinstancelock.h
// Purpose:     The per-user single-instance lock, decided by the kernel.
///////////////////////////////////////////////////////////////////////////////

#ifndef RADIXMORPH_SINGLEINSTANCELOCK_H
#define RADIXMORPH_SINGLEINSTANCELOCK_H

#include <wx/string.h>

// Takes the place of the toolkit's wxSingleInstanceChecker, with the same two calls. That checker
// keeps a file in the home folder and trusts the process id written into it: a file left behind
// by a killed copy (or holding a reused id) refuses every later start, and an empty one, seen
// while its owner has not yet written, lets a second copy in. Here the answer comes from an fcntl
// lock on the file, which the kernel holds for a live process only and drops however the process
// ends; what the file contains, and whether an old one is left over, does not matter.
class SingleInstanceLock
{
public:
    SingleInstanceLock() = default;
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // Takes the lock of that name, in the user's runtime folder where the desktop provides one
    // ($XDG_RUNTIME_DIR: private to the user and emptied at logout), else in the home folder.
    // Returns false when no lock file can be made in either; then no other instance is reported.
    bool Create(const wxString& name);

    bool IsAnotherRunning() const { return m_anotherRunning; }

    // Where the lock file is, once Create has found a place for it.
    const wxString& GetPath() const { return m_path; }

private:
    enum class Outcome
    {
        Unusable, // no lock file of the user's own can be opened there
        Taken,
        HeldByAnother
    };
    Outcome TryFolder(const wxString& folder, const wxString& name);

    int m_fd = -1;
    bool m_anotherRunning = false;
    wxString m_path;
};

#endif // RADIXMORPH_SINGLEINSTANCELOCK_H
