/*
 * Checks how a movie's file references are rewritten when its document moves to another folder,
 * and the path arithmetic beneath that. The movie cases fill a movie with bitmaps, sounds and
 * clips, call RebaseFileReferences with the new folder and read the paths back. Relative paths are
 * understood from the host's document folder, so a test sets that folder before the call, and the
 * call leaves it as it was. The remaining cases ask the host directly, through MakeRelativePath
 * and ResolvePath, and take Python's answers as the measure for the first of these.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "MovieServicesSupport.h"
#include "model/DocumentHost.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/sound/SwfSound.h"
#include "../support/ClientMissing.h"

namespace {

// Stand-ins for the media kinds, keeping their files in fields.
template <class Base>
struct WithFile : Base {
    explicit WithFile(std::string file) : Base("m"), m_File(std::move(file)) {}
    void GetFilePath(std::string& out) const override { out = m_File; }
    void SetFilePath(const std::string& path) override { m_File = path; }
    void GetSecondFilePath(std::string& out) const override { out = m_Second; }
    void SetSecondFilePath(const std::string& path) override { m_Second = path; }
    std::string m_File, m_Second;
};

// The at() calls throw on an index outside the list, so a wrong slide count fails the test instead
// of reading past the end.
struct SlideShow : CShapeSlideShow {
    SlideShow() : CShapeSlideShow("s") {}
    int GetSlideCount() const override { return static_cast<int>(m_Slides.size()); }
    void GetSlideFiles(int i, std::string& image, std::string& audio) const override
    {
        image = m_Slides.at(i).first;
        audio = m_Slides.at(i).second;
    }
    // Image and audio are replaced together, so a caller that changes only one must pass the other
    // back as it was.
    void SetSlideFiles(int i, const std::string& image, const std::string& audio) override
    {
        m_Slides.at(i) = {image, audio};
    }
    std::vector<std::pair<std::string, std::string>> m_Slides;
};

struct MediaPlayer : CShapeMediaPlayer {
    MediaPlayer() : CShapeMediaPlayer("p") {}
    int GetMediaItemCount() const override { return static_cast<int>(m_Items.size()); }
    void GetMediaItemFile(int i, std::string& out) const override { out = m_Items.at(i); }
    void SetMediaItemFile(int i, const std::string& path) override { m_Items.at(i) = path; }
    std::vector<std::string> m_Items;
};

// The library only points at its sounds; the test that fills it keeps them alive.
struct LibraryHost : CScopedDocumentHost {
    int GetLibrarySoundCount() const override { return static_cast<int>(m_Library.size()); }
    CSwfSound* GetLibrarySound(int i) const override { return m_Library.at(i); }
    std::vector<CSwfSound*> m_Library;
};

// m_Main is the host's root movie and m_Nested is not, which is the difference the library sound
// test relies on. The host is declared first and so outlives both movies.
struct RebaseTest : ::testing::Test {
    RebaseTest() { m_Host.m_RootMovie = &m_Main; }
    ~RebaseTest() override
    {
        // The tests create definitions and sounds with new and hand them to a movie; they are
        // released here.
        m_Main.DeleteContents();
        m_Nested.DeleteContents();
    }
    LibraryHost m_Host;
    CZevMovie m_Main, m_Nested;
};

TEST_F(RebaseTest, AFirstSaveMakesReferencesInsideTheFolderRelative)
{
    // No document folder is set yet, so the references are full paths. The one below C:\Work loses
    // that prefix, while the one on another drive has no relative form and stays whole.
    auto* bitmap = new CShapeBitmap("C:\\Work\\img\\a.png");
    auto* outside = new CShapeBitmap("D:\\Pics\\b.png");
    auto* empty = new CWavSound("");
    m_Main.AddShapeBitmap(bitmap);
    m_Main.AddShapeBitmap(outside);
    m_Main.AddSound(empty);
    m_Main.RebaseFileReferences("C:\\Work");
    EXPECT_EQ(bitmap->GetFileName(), "img\\a.png");
    EXPECT_EQ(outside->GetFileName(), "D:\\Pics\\b.png");
    EXPECT_EQ(empty->GetFileName(), "");
    EXPECT_EQ(m_Host.GetDocFolder(), "");  // the save routine sets the folder itself
}

TEST_F(RebaseTest, MovingTheDocumentKeepsEveryReferencePointingAtTheSameFile)
{
    auto* sound = new CWavSound("snd\\s.wav");
    m_Main.AddSound(sound);
    // With this folder the sound means C:\A\snd\s.wav. Seen from C:\B that is one step up and down
    // into A, hence ..\A\snd\s.wav.
    m_Host.SetDocFolder("C:\\A");
    m_Main.RebaseFileReferences("C:\\B");
    EXPECT_EQ(sound->GetFileName(), "..\\A\\snd\\s.wav");
    EXPECT_EQ(m_Host.GetDocFolder(), "C:\\A");

    // The host still names C:\A, so the path is put back to its form relative to that folder
    // before each further move.
    sound->SetFileName("snd\\s.wav");
    // No relative path leads from one drive to another, so the reference becomes a full path and
    // still finds its file.
    m_Main.RebaseFileReferences("D:\\B");
    EXPECT_EQ(sound->GetFileName(), "C:\\A\\snd\\s.wav");

    sound->SetFileName("snd\\s.wav");
    m_Main.RebaseFileReferences("C:\\A");
    EXPECT_EQ(sound->GetFileName(), "snd\\s.wav");

    // Rooted and network references are absolute already.
    sound->SetFileName("\\\\srv\\media\\s.wav");
    auto* rooted = new CShapeBitmap("\\pics\\a.png");
    m_Main.AddShapeBitmap(rooted);
    m_Main.RebaseFileReferences("C:\\B");
    EXPECT_EQ(sound->GetFileName(), "\\\\srv\\media\\s.wav");
    EXPECT_EQ(rooted->GetFileName(), "\\pics\\a.png");
}

TEST_F(RebaseTest, MediaSlidesAndPlayListsAreRebasedAndEmptyAudioStaysEmpty)
{
    auto* swf = new WithFile<CShapeSwf>("clips\\a.swf");
    auto* model = new WithFile<CShapeImported3DSprite>("3d\\m.obj");
    model->m_Second = "3d\\m.mtl";
    // It answers the same path calls as the clips above, so its unchanged path shows that the kind
    // of definition decides, not the presence of a path.
    auto* plain = new WithFile<CShapeSprite>("ignored\\x.swf");  // not a media kind
    auto* video = new CShapeFlv("v", "video\\placed.flv", 320, 240);
    auto* slides = new SlideShow;
    // Each slide lacks one of its two files. The missing one must stay empty and not turn into a
    // path to the old folder.
    slides->m_Slides = {{"img\\1.png", ""}, {"", "snd\\2.mp3"}};
    auto* player = new MediaPlayer;
    player->m_Items = {"video\\v.flv"};
    // The element type is spelled out because the pointers have different types, from which a
    // braced list cannot deduce one.
    for (CShapeParent* p : std::vector<CShapeParent*>{swf, model, plain, video, slides, player})
        Define(m_Main, p);
    // Both folders end in a backslash here and have none in the tests above; the results must take
    // the same form.
    m_Host.SetDocFolder("C:\\A\\");
    m_Main.RebaseFileReferences("C:\\B\\");
    EXPECT_EQ(swf->m_File, "..\\A\\clips\\a.swf");
    EXPECT_EQ(model->m_File, "..\\A\\3d\\m.obj");
    EXPECT_EQ(model->m_Second, "..\\A\\3d\\m.mtl");
    EXPECT_EQ(plain->m_File, "ignored\\x.swf");
    EXPECT_EQ(video->m_strFlvPath, "..\\A\\video\\placed.flv");
    EXPECT_EQ(slides->m_Slides[0], std::make_pair(std::string("..\\A\\img\\1.png"), std::string()));
    EXPECT_EQ(slides->m_Slides[1], std::make_pair(std::string(), std::string("..\\A\\snd\\2.mp3")));
    EXPECT_EQ(player->m_Items[0], "..\\A\\video\\v.flv");
}

TEST_F(RebaseTest, LibrarySoundsGoWithTheMainMovieOnly)
{
    // A local that is handed to no movie, so DeleteContents never touches it.
    CWavSound library("lib\\l.wav");
    m_Host.m_Library = {&library};
    m_Host.SetDocFolder("C:\\A");
    // The nested movie goes first, while the path is still in its old form; after the main movie's
    // turn an unwanted change would be harder to tell from the right one.
    m_Nested.RebaseFileReferences("C:\\B");
    EXPECT_EQ(library.GetFileName(), "lib\\l.wav");
    m_Main.RebaseFileReferences("C:\\B");
    EXPECT_EQ(library.GetFileName(), "..\\A\\lib\\l.wav");
}

// The relative form agrees with Python's ntpath.relpath; where relpath finds
// no relative form (another drive or share), the path stays as it is.
TEST(RelativePaths, AgreeWithPythonsWindowsRelpath)
{
    // Among the pairs are a folder whose name merely begins like the start folder, C:\Workshop
    // against C:\Work, which must not count as inside it, and names that differ only in case,
    // which must.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"C:\\Work\\img\\a.png", "C:\\Work"},
        {"C:\\Work\\img\\a.png", "C:\\Work\\"},
        {"c:\\work\\IMG\\a.png", "C:\\Work"},
        {"C:\\A\\snd\\s.wav", "C:\\B"},
        {"C:\\A\\snd\\s.wav", "C:\\B\\C\\D"},
        {"C:\\A\\snd\\s.wav", "D:\\B"},
        {"C:\\a.png", "C:\\Work\\Deep"},
        {"C:\\Work\\a.png", "C:\\"},
        {"C:\\Work", "C:\\Work"},
        {"C:\\Workshop\\a.png", "C:\\Work"},
        {"\\\\srv\\share\\a\\b.txt", "\\\\srv\\share\\c"},
        {"\\\\srv\\share\\a\\b.txt", "\\\\srv\\other\\c"},
        {"\\\\srv\\share\\a\\b.txt", "C:\\Work"},
        {"\\dir\\x.png", "C:\\Work"},
        {"C:\\Work\\sp ace\\\xE9t\xE9.png", "C:\\Work"},
    };
    // Prints one line for each line read, even when no relative path exists, so answers and cases
    // stay in step. A bar separates path from start, as Windows file names cannot contain one.
    std::string script = "import ntpath, sys\n"
                         "for line in sys.stdin.read().splitlines():\n"
                         "    p, s = line.split('|')\n"
                         "    try:\n"
                         "        print(ntpath.relpath(p, s))\n"
                         "    except ValueError:\n"
                         "        print('<none>')\n";
    std::string input;
    for (const auto& [path, start] : cases)
        input += path + "|" + start + "\n";
    // Bytes pass through Latin-1 both ways, which keeps code-page text whole.
    std::string command = "printf '%s' \"$PELLWICK_CASES\" | PYTHONIOENCODING=latin-1 python3 -c \"$PELLWICK_SCRIPT\" 2>/dev/null";
    ::setenv("PELLWICK_CASES", input.c_str(), 1);
    ::setenv("PELLWICK_SCRIPT", script.c_str(), 1);
    // The shell takes both texts from quoted environment variables, so their backslashes and
    // quotes need no escaping.
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    // Reads until the script closes its output; only then is the pipe closed, which waits for the
    // script and yields its exit status.
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    int status = ::pclose(pipe);
    // The status is that of the last command in the pipeline, python3, so a missing interpreter
    // shows up here as a failure.
    if (status != 0 || output.empty())
        PELLWICK_CLIENT_MISSING("python3 is not available");
    std::vector<std::string> expected;
    // Every printed line ends in a line feed, so cutting at each one also catches the last answer.
    for (size_t start = 0, end; (end = output.find('\n', start)) != std::string::npos; start = end + 1)
        expected.push_back(output.substr(start, end - start));
    // The loop below pairs answers with cases by index, so the counts must agree first.
    ASSERT_EQ(expected.size(), cases.size());

    CScopedDocumentHost host;
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& [path, start] = cases[i];
        host.SetDocFolder(start);
        std::string want = expected[i] == "<none>" ? path : expected[i];
        EXPECT_EQ(host.MakeRelativePath(path), want) << path << " from " << start;
    }
}

TEST(RelativePaths, RelativeEmptyProgramAndTemporaryFolderPathsStayAsTheyAre)
{
    // Both folders are given with a closing backslash, while the document folder is later set to
    // C:\Program without one; the two must still be recognised as the same.
    struct ProgramHost : CScopedDocumentHost {
        std::string GetProgramFolder() const override { return "C:\\Program\\"; }
        std::string GetWorkingFolder() const override { return "C:\\Temp\\"; }
    } host;
    EXPECT_EQ(host.MakeRelativePath("C:\\Work\\a.png"), "C:\\Work\\a.png");  // no folder yet
    host.SetDocFolder("C:\\Work");
    EXPECT_EQ(host.MakeRelativePath("img\\a.png"), "img\\a.png");
    EXPECT_EQ(host.MakeRelativePath(""), "");
    host.SetDocFolder("C:\\Program");
    EXPECT_EQ(host.MakeRelativePath("C:\\Program\\a.png"), "C:\\Program\\a.png");
    // A document opened from the temporary folder keeps its media's full paths.
    host.SetDocFolder("C:\\Temp\\");
    EXPECT_EQ(host.MakeRelativePath("C:\\Temp\\a.png"), "C:\\Temp\\a.png");
    EXPECT_EQ(host.MakeRelativePath("C:\\Work\\a.png"), "C:\\Work\\a.png");

    // Resolving goes the other way. A relative path is joined to the folder and its steps up are
    // worked out: ..\A\s.wav from C:\Work drops Work and gives C:\A\s.wav. Paths with a drive, a
    // leading backslash or a share come back unchanged.
    host.SetDocFolder("C:\\Work");
    EXPECT_EQ(host.ResolvePath("img\\a.png"), "C:\\Work\\img\\a.png");
    EXPECT_EQ(host.ResolvePath("..\\A\\s.wav"), "C:\\A\\s.wav");
    EXPECT_EQ(host.ResolvePath("D:\\x.png"), "D:\\x.png");
    EXPECT_EQ(host.ResolvePath("\\x.png"), "\\x.png");
    EXPECT_EQ(host.ResolvePath("\\\\srv\\x.png"), "\\\\srv\\x.png");
    EXPECT_EQ(host.ResolvePath(""), "");
}

}  // namespace
