///////////////////////////////////////////////////////////////////////////////
// Name:        singleinstancelock.h
// Purpose:     The per-user single-instance lock, decided by the kernel.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#ifndef RADIXMORPH_SINGLEINSTANCELOCK_H
#define RADIXMORPH_SINGLEINSTANCELOCK_H

#include <wx/string.h>

#include <vector>

// Takes the place of the toolkit's wxSingleInstanceChecker, with the same two calls. That checker
// keeps a file in the home folder and trusts the process id written into it: a file left behind
// by a killed copy (or holding a reused id) refuses every later start, and an empty one, seen
// while its owner has not yet written, lets a second copy in. Here the answer comes from fcntl
// locks and an abstract socket's name, which the kernel holds for a live process only and drops
// however the process ends; what the files contain, and whether old ones are left over, does
// not matter.
class SingleInstanceLock
{
public:
    SingleInstanceLock() = default;
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // Takes the lock of that name in the home folder (in its hidden folder .radixmorph, made
    // where it is missing), and in the user's runtime folder as well where the desktop provides
    // one ($XDG_RUNTIME_DIR: private to the user and emptied at logout). Every start takes the
    // home folder's lock whatever its environment says of a runtime folder, and takes it first,
    // so two starts with one home always meet there; the runtime folder's lock still guards the
    // starts that share it where the home folder cannot hold a lock (read-only, or a network
    // file system without locks). Last comes a lock that needs no file at all, an abstract Unix
    // socket named after the user id, the lock's name and the home, which every start with that
    // home on this machine (in one network namespace) shares. Another instance runs when any of
    // them is held by this user. Returns false when no lock can be taken anywhere; then no other
    // instance is reported.
    bool Create(const wxString& name);

    bool IsAnotherRunning() const { return m_anotherRunning; }

    // The file name that the lock of that name takes: the name itself where it is a valid file
    // name, else a shortened form that ends in a hash of the whole name, so that a login too
    // long for a file name, or one holding '/', still gets a lock of its own.
    static wxString FileNameFor(const wxString& name);
    // The abstract socket's name for the lock of that name and home folder: the user id, the
    // name and the home, shortened as FileNameFor does to what a socket's name can hold. The
    // home is part of it because the lock is the home's, as the file in it is: two starts with
    // one home meet there even where the home holds no file, and a start with a home of its own
    // (a test's scratch home) is another lock, as it is with the files.
    static wxString SocketNameFor(const wxString& name, const wxString& home);

private:
    enum class Outcome
    {
        Unusable, // no lock file of the user's own can be opened there
        Taken,
        HeldByAnother
    };
    Outcome TryFolder(const wxString& folder, const wxString& fileName);
    Outcome TrySocket(const wxString& socketName);
    static wxString ShortenedName(const wxString& name, size_t limit);
    void ReleaseAll();

    std::vector<int> m_fds;
    bool m_anotherRunning = false;
};

#endif // RADIXMORPH_SINGLEINSTANCELOCK_H
