// The lock's file name for every login: a valid file name, and no two logins sharing one.

#include "singleinstancelock.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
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

} // namespace
