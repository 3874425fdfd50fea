// The reader of ".zev" documents. One class reads the container, the header
// and the body for every purpose; the variants answer what the read may
// change and where key frames go.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/LoadedText.h"

class CRecordReader;
class CVKeyFrame;
class CZevDoc;
class CZevMovie;
class CZevMovieHolder;
class ShapeByFrame;

// The largest text a document may be, plain or expanded from gzip: far above
// any real document, far below what the machine can hold.
inline constexpr size_t kMaxDocumentText = size_t{64} << 20;
// Movie clips may nest this deep, counting clips shared by number too.
inline constexpr int kMaxClipNesting = 256;

// Asks the user for a preloader movie that is not at `resolved`: the .zev
// file chosen, relative to the document where it can be, or empty (told when
// the file chosen is not a .zev file).
std::string AskForPreloaderMovie(CZevDoc& doc, const std::string& resolved);

// What a file's header and document options set, copied from `from` to `to`.
void CopyHeaderAndOptions(const CZevDoc& from, CZevDoc& to);

class CZevFile {
public:
    CZevFile(CZevDoc& document, std::filesystem::path path);
    virtual ~CZevFile() = default;
    CZevFile(const CZevFile&) = delete;
    CZevFile& operator=(const CZevFile&) = delete;

    virtual bool AppliesHeader() const { return false; }
    virtual bool IsPasteReader() const { return false; }

    // The whole read: LoadText, then ParseText. 1 when the file was read.
    int Parse();
    // Opens the file and recognises its container: plain text beginning
    // "$v$", or gzip, which is expanded in memory. Shows the message of a
    // failure and answers 0; the document is not touched.
    int LoadText();
    // The same for the bytes of a file already in memory.
    int LoadData(std::string data);
    // The expanded text copied to "~ascii.zev" in the temporary folder; a
    // failure is reported and the read goes on.
    void KeepPlainCopy() const;
    // Reads the header and the body of the text LoadText took (or of `text`).
    int ParseText();
    int ParseText(std::string text);

    // Passes over a key frame record's lines; 1 on success.
    virtual int ParseKeyFrameDetails(CRecordReader& in);
    // Restores the document's current movie after a failed read.
    virtual void OnParseFailed();
    virtual void AddByFrameToKeyFrame(ShapeByFrame* record, CVKeyFrame* frame);
    // A record inside a group goes to the group of its key frame that shows
    // its group definition; any other to the key frame. Without a key frame
    // the edit buffer's records hold the groups.
    void PlaceRecord(ShapeByFrame* record, CVKeyFrame* frame);
    // Records read outside any key frame are kept (they go to the buffer).
    virtual bool TakesLooseRecords() const { return false; }
    virtual void ReserveKeyFrames(int count);
    // Makes, places and reads a key frame for "$kf$", or declines: `flag`
    // stays 1 when declining fails the read.
    virtual CVKeyFrame* ReadKeyFrame(CRecordReader& in, int& flag);

    // Text larger than this, plain or expanded, is refused with a message.
    void SetTextLimit(size_t bytes) { m_TextLimit = bytes; }
    // A plain file larger than this is read in windows of this size as it is
    // parsed; zero reads every file whole first.
    static constexpr size_t kReadWindow = size_t{1} << 20;
    static void SetReadWindow(size_t bytes) { s_ReadWindow = bytes; }
    std::string_view Text() const { return m_Text.View(); }
    CZevDoc& Document() const { return m_Doc; }

protected:
    // True when the current movie is the one that was current when the
    // reader was made (the read is at its document's top level).
    bool AtTopLevel() const;
    // The open form of ReadKeyFrame.
    CVKeyFrame* ReadKeyFrameInto(CRecordReader& in, int& flag, bool outputFrames);

private:
    // LoadData of bytes read or given.
    int LoadBytes(platform::LoadedText bytes);
    int ParseHeader(CRecordReader& in);
    int ParseOldPreloader(CRecordReader& in);
    int ParseBody(CRecordReader& in);
    // Refuses a document whose clips nest too deep; 1 when they don't.
    int CheckNesting(CRecordReader& in);
    // The text limit for messages ("128 MB").
    std::string LimitText() const;

    CZevDoc& m_Doc;
    std::filesystem::path m_Path;
    CZevMovie* m_InitialMovie;
    CZevMovieHolder* m_InitialHolder;
    // Given back page by page as the parse passes through it, or a window of
    // the file the parse moves along.
    platform::LoadedText m_Text;
    bool m_TextLoaded = false;
    size_t m_TextLimit = kMaxDocumentText;
    static size_t s_ReadWindow;
};

// File > Open: the file becomes the document.
class COpenFile : public CZevFile {
public:
    using CZevFile::CZevFile;
    bool AppliesHeader() const override { return true; }
    int ParseKeyFrameDetails(CRecordReader&) override { return 1; }
    void ReserveKeyFrames(int count) override;
    CVKeyFrame* ReadKeyFrame(CRecordReader& in, int& flag) override;
};

// A preloader document read for an export: header and options are dropped.
class CPreloaderFile : public COpenFile {
public:
    using COpenFile::COpenFile;
    bool AppliesHeader() const override { return false; }
    void ReserveKeyFrames(int) override {}
};

// A document read into a movie: its top-level frames go to the output frames.
class CPreviewMovie : public COpenFile {
public:
    using COpenFile::COpenFile;
    bool AppliesHeader() const override { return false; }
    void ReserveKeyFrames(int) override {}
    CVKeyFrame* ReadKeyFrame(CRecordReader& in, int& flag) override;
};

// The paste readers of the selection document.
class CEditFile : public CZevFile {
public:
    using CZevFile::CZevFile;
    bool IsPasteReader() const override { return true; }
};

class CIntermovieShapeEditFile : public CEditFile {
public:
    using CEditFile::CEditFile;
    bool TakesLooseRecords() const override;
    void AddByFrameToKeyFrame(ShapeByFrame* record, CVKeyFrame* frame) override;
    CVKeyFrame* ReadKeyFrame(CRecordReader& in, int& flag) override;
};

class CIntermovieFrameEditFile : public CEditFile {
public:
    using CEditFile::CEditFile;
    CVKeyFrame* ReadKeyFrame(CRecordReader& in, int& flag) override;
};
