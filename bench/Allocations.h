#pragma once
// Counts the allocations a benchmark makes: a program that links Allocations.cpp replaces the
// global operator new with one that counts, per thread.
namespace bench {

long allocationsOnThisThread();

} // namespace bench
