/*
 * Checks how sounds and bitmaps are copied, counted, looked up, purged and located on disk. Media
 * objects carry a use count that key frames raise and lower, and the movie's purge reads that
 * count to decide what to delete. File lookups go through a host, so the tests swap in one with
 * scripted answers and point its document folder at a scratch directory. Real files are written
 * there where a test needs one to be present, unreadable or of a certain age.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/DocumentHost.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/movie/ZevMovie.h"
#include "model/sound/SwfSound.h"
#include "platform/Messages.h"
#include "platform/StoredFolder.h"

namespace {

// A host whose missing-file dialog and alternate folder answer from fields.
struct FileHost : CScopedDocumentHost {
    // An empty m_Alternate means nothing was found. The requested path is recorded either way, so
    // a test can tell whether this step was reached at all.
    bool FindInAlternateFolder(const std::string& path, std::string& found) override
    {
        m_AlternateAsked = path;
        found = m_Alternate;
        return !m_Alternate.empty();
    }
    bool AskForMissingFile(const std::string& message, const std::string&, std::string& chosen, MissingFileKind) override
    {
        m_DialogMessage = message;
        chosen = m_Chosen;
        return m_Confirm;
    }
    // m_Alternate and m_Chosen are answers set by the test; m_AlternateAsked and m_DialogMessage
    // record what the model passed in.
    std::string m_Alternate, m_AlternateAsked, m_Chosen, m_DialogMessage;
    bool m_Confirm = false;
};

// A scratch folder under the system's temporary folder, in stored form.
struct ScratchFolder {
    ScratchFolder()
    {
        // The process id keeps parallel test runs apart. Within one process the path is the same
        // for every instance, so two must not be alive at once: the first one destroyed would
        // delete the other's files.
        m_Path = std::filesystem::temp_directory_path() / ("pellwick-media-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_Path);
        m_Stored = platform::StoredFolderOf(m_Path);
    }
    ~ScratchFolder() { std::filesystem::remove_all(m_Path); }
    // The file holds a single byte, so it serves tests that depend on a file's presence, rights or
    // time, not on valid media content.
    void Touch(const std::string& name) { std::ofstream(m_Path / name) << "x"; }
    std::filesystem::path m_Path;
    // Tests append a bare file name directly to this, so it has to end in a separator.
    std::string m_Stored;
};

TEST(MediaCore, SoundCloneCarriesTheFileAndMeasurementsButNoNamesOrUses)
{
    CMP3Sound sound("snd\\a.mp3");
    sound.m_strName = "A";
    sound.m_strLinkage = "lk";
    sound.m_strClass = "Cls";
    sound.m_bMissing = 1;
    sound.m_nExportId = 7;
    sound.m_nSampleRate = 44100;
    sound.m_fDuration = 2.5f;
    // Gives the source one use, so that the zero expected on the copy shows the count is not
    // carried over.
    sound.AddRef();
    CSwfSound* copy = sound.Clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsMP3());
    EXPECT_EQ(copy->GetFileName(), "snd\\a.mp3");
    EXPECT_EQ(copy->GetFileNameOnly(), "a.mp3");
    // Both separators end the folder part: the backslash of stored paths and the slash of native
    // ones.
    EXPECT_EQ(CMP3Sound("/home/u/b.mp3").GetFileNameOnly(), "b.mp3");
    EXPECT_EQ(copy->m_strName, "A");
    EXPECT_EQ(copy->m_bMissing, 1);
    EXPECT_EQ(copy->m_nExportId, 7);
    EXPECT_EQ(copy->m_nSampleRate, 44100);
    EXPECT_FLOAT_EQ(copy->m_fDuration, 2.5f);
    // m_strName is carried over, but the linkage and class names start empty in the copy.
    EXPECT_EQ(copy->m_strLinkage, "");
    EXPECT_EQ(copy->m_strClass, "");
    EXPECT_EQ(copy->GetUseCount(), 0);
    delete copy;
    // The base class has no copy to offer, so callers must be ready for null.
    EXPECT_EQ(CSwfSound().Clone(), nullptr);
}

TEST(MediaCore, ExportNamesFollowTheScriptVersion)
{
    CScopedDocumentHost host;
    CWavSound sound;
    sound.m_strLinkage = "lk";
    sound.m_strClass = "Cls";
    // With the export flag off, version 8 still counts the sound as exported through its linkage
    // name, while version 9 does not, even though a class name is set.
    sound.m_bExport = 0;
    host.m_ExportFlashVersion = 8;
    EXPECT_TRUE(sound.IsExportedForScript(host));
    EXPECT_EQ(sound.GetExportName(host), "lk");
    host.m_ExportFlashVersion = 9;
    EXPECT_FALSE(sound.IsExportedForScript(host));  // a class, but not exported
    EXPECT_EQ(sound.GetExportName(host), "Cls");

    CShapeBitmap bitmap;
    // The host is still at version 9 here, which is why the name lands in m_strClass.
    bitmap.SetExportName(host, "Pic");
    EXPECT_EQ(bitmap.m_strClass, "Pic");
    EXPECT_TRUE(bitmap.IsExportedSymbol(host));
}

TEST(MediaCore, KeyFrameCopiesTakeASoundUseAndDeletedFramesGiveItBack)
{
    CScopedDocumentHost host;
    CWavSound sound("a.wav");
    auto* frame = CVKeyFrame::CreateEmpty();
    frame->AddSound(&sound);
    // Adding the same sound twice counts two uses, so a clone of the frame takes two more and the
    // total becomes 4.
    frame->AddSound(&sound);
    EXPECT_EQ(sound.GetUseCount(), 2);
    CVKeyFrame* copy = frame->Clone(false);
    EXPECT_EQ(copy->GetSoundCount(), 2);
    EXPECT_EQ(sound.GetUseCount(), 4);
    delete copy;
    EXPECT_EQ(sound.GetUseCount(), 2);
    frame->DetachContents();  // a frame whose contents another took keeps the uses
    delete frame;
    EXPECT_EQ(sound.GetUseCount(), 2);
}

TEST(MediaCore, PurgeDeletesUnusedSoundsAndBitmapsAndStopsAtANegativeCount)
{
    CScopedDocumentHost host;
    CZevMovie movie;
    auto* used = new CWavSound("used.wav");
    auto* unused = new CWavSound("unused.wav");
    auto* bitmap = new CShapeBitmap("a.png");
    auto* usedBitmap = new CShapeBitmap("b.png");
    // No shape uses this bitmap, so the use is taken by hand to keep it through the purge.
    usedBitmap->AddRef();
    movie.AddSound(used);
    movie.AddSound(unused);
    movie.AddShapeBitmap(bitmap);
    movie.AddShapeBitmap(usedBitmap);
    auto* frame = CVKeyFrame::CreateEmpty();
    // Being listed in the movie is not a use; the frame's reference is what keeps this sound.
    frame->AddSound(used);
    movie.AddKeyFrame(frame);

    // One sound and one bitmap go, yet the result is 1, so it must not be read as the total number
    // of deletions.
    EXPECT_EQ(movie.PurgeUnusedDefinitions(), 1);
    ASSERT_EQ(movie.GetSoundCount(), 1);
    EXPECT_EQ(movie.GetSound(0), used);
    ASSERT_EQ(movie.GetShapeBitmapCount(), 1);
    EXPECT_EQ(movie.GetShapeBitmap(0), usedBitmap);

    platform::ScopedMessageRecorder messages;
    // The count goes from 1 to -1, since a count of 0 would only mark the bitmap as unused.
    usedBitmap->Release();
    usedBitmap->Release();
    EXPECT_EQ(movie.PurgeUnusedDefinitions(), 0);
    EXPECT_EQ(messages.LastText(), "Negative reference count for shape bitmaps. Quit the program.");
    EXPECT_EQ(movie.GetSoundCount(), 1);  // the sounds come after the bitmaps
    // Brings the count from -1 back to 1 before the movie deletes its contents.
    usedBitmap->AddRef();
    usedBitmap->AddRef();
    movie.DeleteContents();
}

TEST(MediaCore, FindersCompareTheStoredFileExactly)
{
    CZevMovie movie;
    auto* lower = new CWavSound("snd\\a.wav");
    auto* upper = new CWavSound("snd\\A.wav");
    movie.AddSound(lower);
    movie.AddSound(upper);
    auto* bitmap = new CShapeBitmap("img\\a.png");
    movie.AddShapeBitmap(bitmap);
    EXPECT_EQ(movie.FindSoundByFile("snd\\A.wav"), upper);
    EXPECT_EQ(movie.FindSoundByFile("snd\\a.wav"), lower);
    // Neither the separator nor letter case is normalised before comparing, so callers have to
    // pass the path in its stored form.
    EXPECT_EQ(movie.FindSoundByFile("snd/a.wav"), nullptr);
    EXPECT_EQ(movie.FindBitmapByFile("img\\a.png"), bitmap);
    EXPECT_EQ(movie.FindBitmapByFile("img\\A.png"), nullptr);
    movie.DeleteContents();
}

TEST(MediaCore, LocatingAFileTriesTheFolderTheAlternateFolderAndTheUser)
{
    ScratchFolder folder;
    folder.Touch("s.mp3");
    FileHost host;
    host.SetDocFolder(folder.m_Stored);

    CMP3Sound present("s.mp3");
    EXPECT_EQ(present.LocateFile(host), 1);
    EXPECT_EQ(present.GetFileName(), "s.mp3");
    // Still empty, because a file present in the document folder ends the search before the
    // alternate folder is asked.
    EXPECT_EQ(host.m_AlternateAsked, "");

    host.m_Alternate = "D:\\Media\\gone.mp3";
    CMP3Sound moved("gone.mp3");
    EXPECT_EQ(moved.LocateFile(host), 1);
    // A successful search rewrites the stored name to the place where the file was found.
    EXPECT_EQ(moved.GetFileName(), "D:\\Media\\gone.mp3");
    EXPECT_EQ(host.m_AlternateAsked, "gone.mp3");

    host.m_Alternate.clear();
    host.m_Confirm = true;
    host.m_Chosen = "E:\\found.png";
    CShapeBitmap picked("gone.png");
    EXPECT_EQ(picked.LocateFile(host), 1);
    EXPECT_EQ(picked.GetFileName(), "E:\\found.png");
    EXPECT_EQ(host.m_DialogMessage, "Can't find image file  " + (folder.m_Path / "gone.png").string());

    host.m_Chosen = folder.m_Stored + "gone.mp3";  // the same path again counts as a refusal
    CMP3Sound refused("gone.mp3");
    EXPECT_EQ(refused.LocateFile(host), 0);
    EXPECT_EQ(refused.m_bMissing, 1);
    EXPECT_EQ(refused.GetFileName(), "gone.mp3");
    host.m_Confirm = false;
    CShapeBitmap failed("gone.png");
    EXPECT_EQ(failed.LocateFile(host), 0);
    EXPECT_EQ(failed.m_LoadFailed, 1);
}

// Only Layer III frames count: a file of Layer II frames plays as no frames,
// also when its data holds a Layer III header by chance.
TEST(MediaCore, AnMp3FileOfLayerIIFramesMeasuresNothing)
{
    // The explicit lengths keep the zero bytes, which would otherwise end the literals. Both
    // payloads are 413 bytes (5 + 408 for the second), so with the 4-byte header frames stay 417
    // bytes apart in either case.
    const std::string silence(413, '\0'), chance = std::string("\0\xFF\xFB\x90\x00", 5) + std::string(408, '\0');
    for (const bool byChance : {false, true}) {
        ScratchFolder folder;
        {
            std::ofstream out(folder.m_Path / "layer2.mp3", std::ios::binary);
            for (int f = 0; f < 50; ++f)
                out << std::string("\xFF\xFD\x90\x00", 4) << (byChance && f == 20 ? chance : silence);
        }
        FileHost host;
        host.SetDocFolder(folder.m_Stored);
        CMP3Sound sound("layer2.mp3");
        // Play returns 1 even though nothing was measured, so the zero rate and duration are what
        // show that no frame was accepted.
        EXPECT_EQ(sound.Play(host, 1), 1);
        EXPECT_EQ(sound.m_nSampleRate, 0);
        EXPECT_EQ(sound.m_fDuration, 0.0f);
    }
}

TEST(MediaCore, AWaveFileThatCannotBeOpenedIsReported)
{
    ScratchFolder folder;
    folder.Touch("locked.wav");
    // Removing all rights leaves the file present but unreadable, which separates this case from a
    // missing file. Cleanup still works, as deleting a file needs rights on its folder, not on the
    // file.
    std::filesystem::permissions(folder.m_Path / "locked.wav", std::filesystem::perms::none);
    if (std::ifstream(folder.m_Path / "locked.wav"))
        GTEST_SKIP() << "running with rights that open any file";
    FileHost host;
    host.SetDocFolder(folder.m_Stored);
    platform::ScopedMessageRecorder messages;
    CWavSound sound("locked.wav");
    EXPECT_EQ(sound.LocateFile(host), 0);
    EXPECT_EQ(messages.LastText(), "Can't read sound file - " + folder.m_Stored + "locked.wav");
}

TEST(MediaCore, BitmapCloneKeepsTheFailedFlagAndGoesIntoTheFirstFreeSlot)
{
    CScopedDocumentHost host;
    CZevMovie movie;
    // Makes two empty slots, so the copy must land at index 0 instead of being appended at index
    // 2.
    movie.m_ShapeBitmaps.SetSize(2);
    CShapeBitmap source("a.png");
    source.m_LoadFailed = 1;
    source.m_ExportId = 4;
    CShapeBitmap* copy = source.CloneIntoMovie(movie);
    EXPECT_EQ(movie.GetShapeBitmap(0), copy);
    EXPECT_EQ(copy->GetFileName(), "a.png");
    EXPECT_EQ(copy->m_LoadFailed, 1);
    EXPECT_EQ(copy->m_ExportId, 4);
    EXPECT_EQ(copy->GetUseCount(), 0);
    movie.DeleteContents();
}

TEST(MediaCore, AnImageFileIsNewerWhenChangedAfterTheDocumentWasMade)
{
    ScratchFolder folder;
    folder.Touch("a.png");
    FileHost host;
    host.SetDocFolder(folder.m_Stored);
    // Time 0 lies before the file's write time, and an hour from now lies after it, so the two
    // checks do not depend on clock precision.
    host.m_ReferenceTime = 0;
    CShapeBitmap bitmap("a.png");
    EXPECT_EQ(bitmap.IsFileNewer(host), 1);
    host.m_ReferenceTime = std::time(nullptr) + 3600;
    EXPECT_EQ(bitmap.IsFileNewer(host), 0);
    EXPECT_EQ(bitmap.m_LoadFailed, 0);
    CShapeBitmap gone("gone.png");
    // A missing file also gives 0, so only m_LoadFailed tells it apart from an unchanged one.
    EXPECT_EQ(gone.IsFileNewer(host), 0);
    EXPECT_EQ(gone.m_LoadFailed, 1);
}

}  // namespace
