/*
 * Checks how the application finds the file of a class and the place of a package, using real
 * files in a scratch folder. The fixture gives the application a document and a built-in root. The
 * tests then write class files under the built-in, shared and project roots and change the search
 * orders between lookups. Further tests put classes into the document's library, whose packages
 * count as found without a folder, and try names and a link that lead out of the roots, which must
 * find nothing.
 */
#include "AppTestSupport.h"

#include "document/ZevDoc.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/font/ShapeFont.h"
#include "model/movie/ZevMovie.h"
#include "script/compiler/ScriptDocument.h"

namespace {

class ClassLookupTest : public AppTest {
protected:
    ClassLookupTest()
    {
        app.SetDocument(&doc);
        app.m_BuiltInClassPath = Stored(scratch.Path() / "builtin");
    }
    std::string Folder(const std::string& name) { return Stored(scratch.Path() / name); }

    CZevDoc doc;
};

TEST_F(ClassLookupTest, ProjectThenSharedThenBuiltIn)
{
    scratch.Write("builtin/a/b/C.as", "");
    std::string path;
    // The result is root, package, backslash, class and ".as": "\\a\\b" with "C" under the
    // built-in root ends in "\\a\\b\\C.as". No document or shared folder competes yet, so the
    // lowest root answers.
    ASSERT_TRUE(app.FindClassFile(nullptr, "\\a\\b", "C", path));
    EXPECT_EQ(path, app.m_BuiltInClassPath + "\\a\\b\\C.as");

    scratch.Write("shared/a/b/C.as", "");
    app.AddSharedClassPath(Folder("shared"));
    ASSERT_TRUE(app.FindClassFile(nullptr, "\\a\\b", "C", path));
    EXPECT_EQ(path, Folder("shared") + "\\a\\b\\C.as");

    scratch.Write("project/a/b/C.as", "");
    // The document folder ends in a backslash, yet the expected path has a single one before "a",
    // so the lookup must not double it.
    doc.SetDocFolder(Folder("project") + "\\");
    ASSERT_TRUE(app.FindClassFile(nullptr, "\\a\\b", "C", path));
    EXPECT_EQ(path, Folder("project") + "\\a\\b\\C.as");

    app.m_nProjectFolderOrder = CClassPathSearch::SearchLast;
    app.m_nCoreClassesOrder = CClassPathSearch::SearchFirst;
    ASSERT_TRUE(app.FindClassFile(nullptr, "\\a\\b", "C", path));
    EXPECT_EQ(path, app.m_BuiltInClassPath + "\\a\\b\\C.as") << "the core classes first";
    // With the core classes out and the project last, the shared folder is the first place left,
    // although all three files still exist.
    app.m_nCoreClassesOrder = CClassPathSearch::DontSearch;
    ASSERT_TRUE(app.FindClassFile(nullptr, "\\a\\b", "C", path));
    EXPECT_EQ(path, Folder("shared") + "\\a\\b\\C.as");
    app.RemoveSharedClassPath(0);
    ASSERT_TRUE(app.FindClassFile(nullptr, "\\a\\b", "C", path));
    EXPECT_EQ(path, Folder("project") + "\\a\\b\\C.as") << "the project folder last";
    app.m_nProjectFolderOrder = CClassPathSearch::DontSearch;
    EXPECT_FALSE(app.FindClassFile(nullptr, "\\a\\b", "C", path)) << "neither fixed folder searched";
    // Both fixed folders are still switched off here, so this shared folder is the only one on
    // disk that can supply the package. That is why library must stay false below.
    app.AddSharedClassPath(Folder("shared"));

    std::string package;
    bool library = false;
    ASSERT_TRUE(app.FindPackagePath(nullptr, "a\\b", package, library));
    EXPECT_FALSE(library);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ClassLookupTest, LibraryClipsDefinePackages)
{
    ASSERT_TRUE(doc.OnNewDocument());
    CZevMovie clip;
    clip.m_ClassName = "a.b.C";
    CLibMovieClip entry(&clip);
    doc.m_LibMovieClips.Add(&entry);
    std::string path;
    bool library = false;
    EXPECT_TRUE(app.FindPackagePath(nullptr, "a\\b", path, library));
    EXPECT_TRUE(library);
    library = false;
    EXPECT_FALSE(app.FindPackagePath(nullptr, "a", path, library));
    EXPECT_FALSE(library);
    // The entry and the clip are locals while doc belongs to the fixture, so the pointer has to
    // leave the list before they go out of scope.
    doc.m_LibMovieClips.RemoveAt(doc.m_LibMovieClips.GetSize() - 1);

    // The other kinds of library item define their classes' packages too.
    auto* bitmap = new CShapeBitmap();
    bitmap->m_strClass = "pics.Logo";
    auto* bitmapEntry = new CLibBitmap(bitmap);
    bitmapEntry->OwnItem();
    doc.AddLibBitmap(bitmapEntry);
    auto* font = new CShapeFont("Sans", 400, 0, 0, 0);
    font->m_ClassName = "faces.sans.Body";
    doc.AddLibFont(new CLibFont(font));
    for (const char* package : {"pics", "faces\\sans"}) {
        // Reset in each round, so that a true value comes from this lookup and not from the one
        // before.
        library = false;
        EXPECT_TRUE(app.FindPackagePath(nullptr, package, path, library)) << package;
        EXPECT_TRUE(library) << package;
    }
    EXPECT_FALSE(app.FindPackagePath(nullptr, "faces", path, library)) << "only the part before the last dot";
}

struct RefusedCase {
    const char* name;
    const char* package;
    const char* className;
};

class RefusedLookupTest : public ClassLookupTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedLookupTest, NamesThatLeaveTheRootsAreRefused)
{
    // This file sits beside the built-in root, so "\\..\\x" with "C" would reach a real file if
    // the parent part were followed. The lookup must fail by refusing the name, not because
    // nothing is there.
    scratch.Write("x/C.as", "");
    scratch.Write("builtin/C.as", "");
    std::string path;
    EXPECT_FALSE(app.FindClassFile(nullptr, GetParam().package, GetParam().className, path));
    EXPECT_TRUE(path.empty());
}

// The name of each case becomes the suffix of its test name, so it has to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Names, RefusedLookupTest,
                         ::testing::Values(RefusedCase{"ParentPart", "\\..\\x", "C"},
                                           RefusedCase{"ParentClass", "", "..\\x\\C"},
                                           RefusedCase{"AbsolutePart", "\\\\server\\x", "C"},
                                           RefusedCase{"SlashPart", "\\a/b", "C"},
                                           RefusedCase{"EmptyClass", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClassLookupTest, PackagePathWithParentPartIsRefusedWithAMessage)
{
    std::filesystem::create_directories(scratch.Path() / "x");
    std::string path;
    bool library = false;
    EXPECT_FALSE(app.FindPackagePath(nullptr, "..\\x", path, library));
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(ClassLookupTest, ALinkOutOfTheRootIsNotFollowed)
{
    scratch.Write("outside/C.as", "");
    std::filesystem::create_directories(scratch.Path() / "builtin");
    // The path "\\a\\C.as" has no parent part to object to. Only resolving the link shows that the
    // file lies in the outside folder.
    std::filesystem::create_directory_symlink(scratch.Path() / "outside", scratch.Path() / "builtin" / "a");
    std::string path;
    EXPECT_FALSE(app.FindClassFile(nullptr, "\\a", "C", path));
}

}  // namespace
