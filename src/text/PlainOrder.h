#pragma once
#include <QString>

// Titles in plain string order: canonically composed, then code point by code point; never the
// locale's collation and never UTF-16 units (a character beyond the basic plane sorts after every
// other).
bool plainLess(const QString& a, const QString& b);
