// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// An environment variable set (or unset, for a null value) for a test's scope, and put back as
// it was at its end: what the lock and translation tests change of their process.

#ifndef RADIXMORPH_TESTS_SCOPEDENVIRONMENT_H
#define RADIXMORPH_TESTS_SCOPEDENVIRONMENT_H

#include <cstdlib>
#include <string>

class ScopedEnvironment
{
public:
    ScopedEnvironment(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old, m_had = true;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnvironment()
    {
        if (m_had)
            setenv(m_name, m_old.c_str(), 1);
        else
            unsetenv(m_name);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* m_name;
    std::string m_old;
    bool m_had = false;
};

#endif // RADIXMORPH_TESTS_SCOPEDENVIRONMENT_H
