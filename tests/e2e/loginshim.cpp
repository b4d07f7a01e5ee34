// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// Preloaded into the program by the single-instance test: the user's passwd entry reports the
// login name in RADIXMORPH_TEST_LOGIN, so that logins no real account here has (too long for a
// file name, holding '/') can be started without adding a user to the machine.

#include <dlfcn.h>
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

namespace
{

template <typename Function> Function Next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void ReplaceLogin(passwd* entry)
{
    const char* login = getenv("RADIXMORPH_TEST_LOGIN");
    if (entry && login && entry->pw_uid == getuid())
        entry->pw_name = const_cast<char*>(login);
}

} // namespace

extern "C" passwd* getpwuid(uid_t uid)
{
    passwd* entry = Next<passwd* (*)(uid_t)>("getpwuid")(uid);
    ReplaceLogin(entry);
    return entry;
}

extern "C" int getpwuid_r(uid_t uid, passwd* entry, char* buffer, size_t size, passwd** result)
{
    const int status = Next<int (*)(uid_t, passwd*, char*, size_t, passwd**)>("getpwuid_r")(
        uid, entry, buffer, size, result);
    if (status == 0)
        ReplaceLogin(*result);
    return status;
}
