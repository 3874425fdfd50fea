// What every record writer of one save shares: the movie whose lists the
// references are indexes into, the flags that change what a record writes,
// and the problem report of failed writes.
#pragma once

#include <string>
#include <vector>

class CZevMovie;

struct CWritingState {
    CZevMovie* m_CurrentMovie = nullptr;
    // The last number a movie record took in this write; each record takes
    // the next, and clips name movies written before by that number.
    int m_MovieSaveCounter = 0;
    // Set while a single buffered record is written alone: it then leaves
    // its group ("$gp$" -1).
    int m_DetachFromGroup = 0;
    // Set when a write met a problem worth reporting but went on.
    int m_SaveProblem = 0;
    // Lines for the problem report; the document appends them to its report
    // file.
    std::vector<std::string> m_ProblemReport;
};
