// The preview page of the HTML5 styles for a movie that plays its output
// frames (a picker's or the object library's preview).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "document/ZevDoc.h"
#include "export/html5/page/PreviewPage.h"
#include "model/DocumentHost.h"
#include "model/movie/ZevMovie.h"
#include "platform/Folders.h"

namespace fs = std::filesystem;

namespace {

// A document that is the model's host while it lives.
struct HostedDocument {
    HostedDocument() : before(SetDocumentHost(&doc)) {}
    ~HostedDocument() { SetDocumentHost(before); }
    CZevDoc doc;
    CDocumentHost* before;
};

// The steps document's six frames loaded into an empty movie's output
// frames play on the page, and the movie has its own key frames and its
// output mode back afterwards.
TEST(Html5PreviewPage, PlaysTheOutputFramesAndGivesTheMovieItsKeyFramesBack)
{
    const fs::path data = fs::path(PELLWICK_SOURCE_DIR) / "tests/data";
    HostedDocument hosted;
    CZevDoc& doc = hosted.doc;
    ASSERT_EQ(doc.OpenDocumentFile(data / "document/minimal.zev"), 1);
    CZevMovie& movie = *doc.GetMovie();
    ASSERT_EQ(movie.LoadFromFile((data / "window/steps.zev").string(), 1, 1, 0, 1, 1, 0), 1);
    const int keyFrames = movie.GetKeyFrameCount(), outputs = movie.GetOutputFrameCount();
    ASSERT_EQ(keyFrames, 1);
    ASSERT_GT(outputs, 1);
    movie.m_OutputMode = 1;

    const fs::path folder = platform::TempFolder() / "html5-preview-page";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const html5::FolderExportResult written =
        html5::WriteHtml5AnimationPage(doc, folder.string(), html5::PageStyle::KeyFrames);
    ASSERT_TRUE(written.ok) << written.problem;
    std::ifstream in(folder / "~test.html");
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(page.find("_m.frames(6);"), std::string::npos) << "the six frames of the steps movie";
    EXPECT_NE(page.find("\"#3366cc\""), std::string::npos) << "its rectangle";
    // A browser without a canvas is told where the Play window's browser is
    // chosen; an exported page only says it has none.
    const std::string told = "alert('HTML5 Canvas is not supported by this browser version.\\r\\n\\r\\nCanvas is "
                             "supported in Internet Explorer 9 or greater.\\r\\nTry switching to Default Browser in "
                             "File > Preferences - Play tab.');";
    EXPECT_NE(page.find(told), std::string::npos) << page;
    const html5::FolderExportResult exported =
        html5::ExportHtml5ToFolder(doc, (folder / "page.html").string(), html5::PageStyle::KeyFrames);
    ASSERT_TRUE(exported.ok) << exported.problem;
    std::ifstream htmlIn(folder / "page.html");
    const std::string exportedText = std::string((std::istreambuf_iterator<char>(htmlIn)), std::istreambuf_iterator<char>());
    EXPECT_NE(exportedText.find("alert('HTML5 Canvas is not supported by this browser version.');"), std::string::npos)
        << exportedText;

    // On the program's own runtime the preview stands on grey.
    doc.m_Html5Export = 1;
    ASSERT_TRUE(html5::WriteHtml5AnimationPage(doc, folder.string(), html5::PageStyle::KeyFrames).ok);
    std::ifstream ownIn(folder / "~test.html");
    const std::string own((std::istreambuf_iterator<char>(ownIn)), std::istreambuf_iterator<char>());
    EXPECT_NE(own.find("init=\"fn_canvas\""), std::string::npos) << own;
    EXPECT_NE(own.find("</head>\r\n<body bgcolor=\"#777777\">\r\n"), std::string::npos) << own;
    // Its timeline is the output frames', their rectangle among its objects.
    EXPECT_NE(own.find("root.totalFrames=6;"), std::string::npos) << own;
    EXPECT_NE(own.find("'#3366cc'"), std::string::npos) << own;
    doc.m_Html5Export = 0;

    EXPECT_EQ(movie.GetKeyFrameCount(), keyFrames);
    EXPECT_EQ(movie.GetOutputFrameCount(), outputs);
    EXPECT_EQ(movie.m_OutputMode, 1);
    fs::remove_all(folder);
}

}  // namespace
