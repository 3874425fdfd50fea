// Reading and writing records in memory for the model's tests.
#pragma once

#include <sstream>
#include <string>

#include "format/zev/ReadingState.h"
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"

class CZevMovie;

// A reader over `text` whose current movie is `movie`.
struct RecordReading {
    RecordReading(const std::string& text, CZevMovie& movie, int version = kZevFormatVersion)
        : in(text), reader(in, state)
    {
        state.m_CurrentMovie = &movie;
        state.m_LoadedVersion = version;
    }
    std::istringstream in;
    CReadingState state;
    CRecordReader reader;
};

// A writer into a string whose current movie is `movie`.
struct RecordWriting {
    explicit RecordWriting(CZevMovie& movie) : writer(out, state) { state.m_CurrentMovie = &movie; }
    std::string Text() const { return out.str(); }
    std::ostringstream out;
    CWritingState state;
    CRecordWriter writer;
};
