// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// The lock's file name for every login: a valid file name, and no two logins sharing one; and
// the lock that needs no file, which still answers where no file can be made.

#include "scopedenvironment.h"
#include "singleinstancelock.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace
{

size_t Bytes(const wxString& name)
{
    return std::string(name.utf8_str()).size();
}

TEST(InstanceLock, AnOrdinaryNameIsItsOwnFileName)
{
    for (const char* name : {"Radixmorph-alice", "Radixmorph-", "Radixmorph-j.doe@example.org",
                             "Radixmorph-DOMAIN\\bob"})
        EXPECT_EQ(SingleInstanceLock::FileNameFor(name), name);
    // Exactly as long as a file name may be.
    const wxString longest = "Radixmorph-" + wxString(NAME_MAX - 11, 'a');
    EXPECT_EQ(SingleInstanceLock::FileNameFor(longest), longest);
}

TEST(InstanceLock, EveryLoginGivesAValidFileNameOfItsOwn)
{
    const wxString tooLong = "Radixmorph-" + wxString(NAME_MAX - 10, 'a');
    const wxString tooLongOther = tooLong + "b";
    const wxString longWide = "Radixmorph-" + wxString(200, wxUniChar(0x00E9)); // 400 bytes
    const wxString withSlash = "Radixmorph-ou=people/uid=bob";
    const wxString withSlashOther = "Radixmorph-ou=people_uid=bob";
    const wxString names[] = {tooLong,   tooLongOther,   longWide,
                              withSlash, "Radixmorph-/", "Radixmorph-//"};
    std::vector<wxString> fileNames;
    for (const wxString& name : names)
    {
        SCOPED_TRACE(std::string(name.utf8_str()));
        const wxString fileName = SingleInstanceLock::FileNameFor(name);
        EXPECT_LE(Bytes(fileName), size_t(NAME_MAX));
        EXPECT_EQ(fileName.find('/'), wxString::npos);
        EXPECT_TRUE(fileName.StartsWith("Radixmorph-"));
        // A cut never splits a character: the name reads back as the same text.
        EXPECT_EQ(wxString::FromUTF8(fileName.utf8_str()), fileName);
        for (const wxString& earlier : fileNames)
            EXPECT_NE(fileName, earlier);
        fileNames.push_back(fileName);
    }
    // An ordinary name that looks like a mended one is still another user's.
    EXPECT_NE(SingleInstanceLock::FileNameFor(withSlashOther),
              SingleInstanceLock::FileNameFor(withSlash));
}

TEST(InstanceLock, TheSocketNameIsTheUsersAndTheHomesAndFits)
{
    const wxString uid = wxString::Format("%lu:", static_cast<unsigned long>(getuid()));
    const size_t room = sizeof(sockaddr_un::sun_path) - 1;
    const wxString tooLong = "Radixmorph-" + wxString(room, 'a');
    for (const wxString& name : {wxString("Radixmorph-alice"), tooLong, tooLong + "b"})
    {
        const wxString socketName = SingleInstanceLock::SocketNameFor(name, "/nowhere/alice");
        EXPECT_TRUE(socketName.StartsWith(uid)) << socketName;
        EXPECT_LE(Bytes(socketName), room);
    }
    EXPECT_TRUE(SingleInstanceLock::SocketNameFor("Radixmorph-alice", "/nowhere/alice")
                    .StartsWith(uid + "Radixmorph-alice:"));
    EXPECT_NE(SingleInstanceLock::SocketNameFor(tooLong, "/home"),
              SingleInstanceLock::SocketNameFor(tooLong + "b", "/home"));
    // Another home is another lock; two spellings of one folder are the same.
    EXPECT_NE(SingleInstanceLock::SocketNameFor("Radixmorph-alice", "/nowhere/a"),
              SingleInstanceLock::SocketNameFor("Radixmorph-alice", "/nowhere/b"));
    EXPECT_EQ(SingleInstanceLock::SocketNameFor("Radixmorph-alice", "/tmp/"),
              SingleInstanceLock::SocketNameFor("Radixmorph-alice", "/tmp/../tmp"));
}

// fcntl locks never refuse their own process, so within one process only the socket can say
// that a lock is held: with no folder for a file at all, it still does.
TEST(InstanceLock, WithNoFolderForAFileTheSocketStillRefusesASecondLock)
{
    char file[] = "/tmp/radixmorph-home.XXXXXX";
    const int fd = mkstemp(file);
    ASSERT_GE(fd, 0);
    close(fd);
    const ScopedEnvironment home("HOME", file);
    const ScopedEnvironment runtime("XDG_RUNTIME_DIR", nullptr);
    const wxString name = wxString::Format("Radixmorph-unit-test-%ld", static_cast<long>(getpid()));
    {
        SingleInstanceLock first;
        EXPECT_TRUE(first.Create(name));
        EXPECT_FALSE(first.IsAnotherRunning());
        SingleInstanceLock second;
        EXPECT_TRUE(second.Create(name));
        EXPECT_TRUE(second.IsAnotherRunning());
        // Another name is another lock.
        SingleInstanceLock other;
        EXPECT_TRUE(other.Create(name + "-other"));
        EXPECT_FALSE(other.IsAnotherRunning());
    }
    // The first one's end frees the name at once.
    SingleInstanceLock later;
    EXPECT_TRUE(later.Create(name));
    EXPECT_FALSE(later.IsAnotherRunning());
    std::remove(file);
}

} // namespace
