/*
 * Finds a sound's file, copies sounds and shortens their paths for display. A failed search marks
 * the sound missing, and SoundStartOf then skips it.
 */
#include "model/sound/SwfSound.h"

#include <cstdio>

#include "common/Notices.h"
#include "model/DocumentHost.h"
#include "model/ModelStrings.h"
#include "model/movie/ZevMovie.h"
#include "platform/FileSystem.h"
#include "platform/StoredFolder.h"

int CSwfSound::LocateMedia(CDocumentHost& document)
{
    if (LocateStoredFile(document, m_strFile, ModelString(IDS_CANT_FIND_SOUND_FILE), CDocumentHost::MissingFileKind::Sound))
        return 1;
    // Only failure touches the flag; success leaves it as it was.
    m_bMissing = 1;
    return 0;
}

int CWavSound::LocateFile(CDocumentHost& document)
{
    if (!LocateMedia(document))
        return 0;
    std::string resolved = document.ResolvePath(m_strFile);
    std::string problem;
    // Opening the file is the whole test, so it is closed at once. A file that is found but can't
    // be opened returns 0 without being marked missing.
    if (std::FILE* file = platform::OpenRegularFile(platform::MapPath(resolved), platform::kMaxMediaFile, problem)) {
        std::fclose(file);
        return 1;
    }
    common::Tell(ModelString(IDS_CANT_READ_SOUND_FILE) + platform::ShownPathOf(resolved) + ": " + problem);
    return 0;
}

CSwfSound* CSwfSound::CloneInto(CZevMovie& movie) const
{
    CSwfSound* copy = Clone();
    // A kind whose Clone gives null adds nothing to the movie, and the caller gets null.
    if (copy)
        movie.AddSound(copy);
    return copy;
}

// The path is not set here: each Clone passes it to the constructor.
CSwfSound* CSwfSound::CopyInto(CSwfSound* copy) const
{
    copy->m_strName = m_strName;
    copy->m_bMissing = m_bMissing;
    copy->m_bActive = m_bActive;
    copy->m_nExportId = m_nExportId;
    copy->m_nSampleRate = m_nSampleRate;
    copy->m_fDuration = m_fDuration;
    return copy;
}

std::string CSwfSound::GetFileNameOnly() const
{
    // Paths written here use either separator.
    size_t slash = m_strFile.find_last_of("\\/");
    // For "a\b/c.wav" the last separator is at 3, giving "c.wav"; a path ending in a separator
    // gives an empty name.
    return slash == std::string::npos ? m_strFile : m_strFile.substr(slash + 1);
}
