// A sound the movie uses: the path of its audio file and a few properties.
// Key frames and button states hold it through its use count; the movie's
// sound list (or a library entry) owns it. Playing and measuring the audio
// belong to the kinds.
#pragma once

#include <string>

#include "model/SharedMedia.h"

class CDocumentHost;
class CRecordReader;
class CRecordWriter;
class CZevMovie;

class CSwfSound : public CSharedMedia {
public:
    PELLWICK_RUNTIME_CLASS(CSwfSound)
    CSwfSound() = default;
    explicit CSwfSound(const std::string& path) : m_strFile(path) {}

    virtual bool IsMP3() const { return false; }
    virtual bool IsOgg() const { return false; }
    virtual bool CanStream() const { return false; }
    // Plays the sound, or with infoOnly only reads its rate and duration.
    // This kind has nothing to play.
    virtual int Play(CDocumentHost& /*document*/, int /*infoOnly*/) { return 1; }
    // Makes sure the file exists (see LocateMedia); this kind has none.
    virtual int LocateFile(CDocumentHost& /*document*/) { return 1; }
    // The stored path, then the alternate media folder, then the user's
    // choice; otherwise the sound is marked missing.
    int LocateMedia(CDocumentHost& document);
    // A copy of the same kind with the file, name, missing and active flags,
    // export id, rate and duration; no class names, no uses. Null for this
    // base kind.
    virtual CSwfSound* Clone() const { return nullptr; }
    // Clone, added to the movie's sound list.
    CSwfSound* CloneInto(CZevMovie& movie) const;

    // The record of a movie's sound and of a library sound: the kind's tag,
    // then the seven pairs (bodies in SwfSoundRecord.cpp). A kind without a
    // record fails rather than leave a hole in the list the indexes count.
    virtual int Save(CRecordWriter& writer) const;
    virtual int SaveLibraryEntry(CRecordWriter& writer) const;
    // The pairs after the kind's tag.
    int Read(CRecordReader& reader);

    std::string GetFileName() const { return m_strFile; }
    void SetFileName(const std::string& path) { m_strFile = path; }
    // The part after the last "\", or the whole path.
    std::string GetFileNameOnly() const;
    int m_nClassOption = 0;
    std::string m_strFile;
    int m_nValid = 1;
    int m_bMissing = 0;
    int m_bActive = 1;
    int m_bHtml5Written = 0;
    int m_bShowControls = 0;
    int m_nExportId = -1;
    int m_nSampleRate = 0;
    float m_fDuration = 0.0f;
    CSwfSound* m_pExportAlias = nullptr;

protected:
    // The fields Clone carries, into a new object of the caller's kind.
    CSwfSound* CopyInto(CSwfSound* copy) const;
    int WriteRecord(CRecordWriter& writer, const char* tag) const;
};

class CWavSound : public CSwfSound {
public:
    PELLWICK_RUNTIME_CLASS(CWavSound)
    using CSwfSound::CSwfSound;
    // Reads the PCM format's rate and the data's length (SoundInfo.cpp);
    // unless infoOnly, the sound output then plays the file, stopping what
    // it played before.
    int Play(CDocumentHost& document, int infoOnly) override;
    // Also makes sure the file can be opened.
    int LocateFile(CDocumentHost& document) override;
    CSwfSound* Clone() const override { return CopyInto(new CWavSound(m_strFile)); }
    int Save(CRecordWriter& writer) const override { return WriteRecord(writer, "$s$"); }
    int SaveLibraryEntry(CRecordWriter& writer) const override { return WriteRecord(writer, "$slb$"); }
};

class CMP3Sound : public CSwfSound {
public:
    PELLWICK_RUNTIME_CLASS(CMP3Sound)
    using CSwfSound::CSwfSound;
    bool IsMP3() const override { return true; }
    bool CanStream() const override { return true; }
    // Rate and length from a scan of the Layer III frames (SoundInfo.cpp).
    int Play(CDocumentHost& document, int infoOnly) override;
    int LocateFile(CDocumentHost& document) override { return LocateMedia(document); }
    CSwfSound* Clone() const override { return CopyInto(new CMP3Sound(m_strFile)); }
    int Save(CRecordWriter& writer) const override { return WriteRecord(writer, "$mp3$"); }
    int SaveLibraryEntry(CRecordWriter& writer) const override { return WriteRecord(writer, "$mp3l$"); }
};

class COggSound : public CSwfSound {
public:
    PELLWICK_RUNTIME_CLASS(COggSound)
    using CSwfSound::CSwfSound;
    bool IsOgg() const override { return true; }
    // Reads the rate and length of an Ogg Vorbis or Opus stream
    // (SoundInfo.cpp); nothing plays it.
    int Play(CDocumentHost& document, int infoOnly) override;
    int LocateFile(CDocumentHost& document) override { return LocateMedia(document); }
    CSwfSound* Clone() const override { return CopyInto(new COggSound(m_strFile)); }
    // The library keeps no Ogg sounds: there is no library record for one.
    int Save(CRecordWriter& writer) const override { return WriteRecord(writer, "$ogg$"); }
};

