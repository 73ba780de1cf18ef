#ifndef BASE_BOUNDED_LINE_H
#define BASE_BOUNDED_LINE_H

#include <cstddef>
#include <iosfwd>

// Reads the next line of `is` into `strLine`, which has room for
// iMaxLine + 2 characters (one more than a line may hold, to see a "\r" at
// the limit, and the terminating zero). The line end ("\n" or "\r\n") is
// not kept. A line longer than iMaxLine characters is consumed whole, its
// first iMaxLine characters kept and *bTooLong set, so the caller can report
// it and go on. False at the end of the stream (strLine then empty).
bool readBoundedLine(std::istream& is, char* strLine, std::size_t iMaxLine, bool* bTooLong);

#endif
