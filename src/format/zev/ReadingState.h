// What every record reader shares while one document is read: the line
// counter and class name for messages, the file's format version, and the
// index bases that references read from the file are relative to.
#pragma once

#include <string>

class CZevMovie;

// The format version this program writes.
inline constexpr int kZevFormatVersion = 113;

struct CReadingState {
    // Lines read so far by every reader of this document.
    int m_ReaderLine = 0;
    // The class (or operation) being read, for the failure report.
    std::string m_ReaderClass;
    // The "$v$" of the header.
    int m_LoadedVersion = kZevFormatVersion;

    // Entry counts of the receiving movie's lists when the read began: a
    // reference i read from the file denotes entry i + base.
    int m_ShapeParentBase = 0;
    int m_BonesParentBase = 0;
    int m_ShapeFontBase = 0;
    int m_GlyphHolderBase = 0;
    int m_CharGlyphParentBase = 0;
    int m_SymbolGlyphParentBase = 0;
    int m_SoundBase = 0;
    int m_ShapeBitmapBase = 0;

    // Set by the body reader when it has already consumed a definition's
    // name tag line; the definition then reads the name value directly.
    int m_NameTagRead = 0;

    // Empty list entries that counts read from the file may still add; a
    // count past it is taken as a hint and presizes nothing.
    long long m_SlotBudget = 1 << 20;
    bool TakeSlots(long long n)
    {
        if (n > m_SlotBudget)
            return false;
        m_SlotBudget -= n;
        return true;
    }

    // The record count ("$nsh$") of the key frame read last and the line it
    // stood on: the records that follow must fill it.
    int m_FrameRecordCount = 0;
    int m_FrameRecordLine = 0;

    // The movie that receives what is read.
    CZevMovie* m_CurrentMovie = nullptr;
};
