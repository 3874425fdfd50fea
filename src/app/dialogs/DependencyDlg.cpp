/*
 * Collects the files a movie depends on and shows them in a table grouped by type. OnInitDialog
 * starts AddDependencies on the main movie, which marks the used resources, adds rows for one kind
 * of reference after another and calls itself for nested clips. Rows gather in m_Rows in the order
 * found, and the table is filled from a sorted copy. The type texts loaded in the constructor
 * serve both as the first column and as the sort key, so they must be loaded before any row is
 * added.
 */
#include "app/dialogs/DependencyDlg.h"

#include <algorithm>
#include <cctype>

#include "dependencies.h"
#include "document/LibraryItems.h"
#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "model/action/Action.h"
#include "model/binary/SwfBinary.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"
#include "model/sound/SwfSound.h"
#include "platform/Resources.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Window.h"

using platform::LoadString;

namespace {

// Scroll-pane page kinds that name a file.
bool PageNamesFile(int kind) { return kind == 2 || kind == 3 || kind == 4; }

// Returns the extension in lower case with its dot: "Pics/Photo.JPG" gives ".jpg". A dot that
// comes before the last slash belongs to a folder, so "my.files/readme" gives an empty string, as
// does a path without a dot.
std::string LowerExtension(const std::string& path)
{
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of("\\/");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string extension = path.substr(dot);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char outside ASCII can have.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

// Calls test for every action of a definition and skips null entries, so callers can take a
// reference without checking.
template <class Test>
void ForEachAction(const CShapeParent& definition, Test test)
{
    for (int a = 0; a < definition.GetActionCount(); ++a)
        if (const CAction* action = definition.GetActionAt(a))
            test(*action);
}

// The same walk for the actions of a key frame; the type of the first argument selects the
// overload.
template <class Test>
void ForEachAction(const CVKeyFrame& frame, Test test)
{
    for (int a = 0; a < frame.GetActionCount(); ++a)
        if (const CAction* action = frame.GetActionAt(a))
            test(*action);
}

// GetText writes into a string passed to it; this wrapper returns the text so that callers can
// declare and test it within one if.
std::string ActionFile(const CAction& action)
{
    std::string file;
    action.GetText(file);
    return file;
}

}  // namespace

CDependencyDlg::CDependencyDlg(CZevDoc& doc, ui::CWnd* parent) : CDialog(IDD_DEPENDENCIES, parent), m_Doc(doc)
{
    m_Image = LoadString(IDS_DEPENDENCY_IMAGE);
    m_ImportSwf = LoadString(IDS_DEPENDENCY_IMPORT_SWF);
    m_ImportVideo = LoadString(IDS_DEPENDENCY_IMPORT_VIDEO);
    m_Sound = LoadString(IDS_DEPENDENCY_SOUND);
    m_Binary = LoadString(IDS_DEPENDENCY_BINARIES);
    m_LoadSwf = LoadString(IDS_DEPENDENCY_LOAD_SWF);
    m_LoadText = LoadString(IDS_DEPENDENCY_LOAD_TEXT);
    m_AnimatedGif = LoadString(IDS_DEPENDENCY_ANIMATED_GIF);
    m_Object3D = LoadString(IDS_DEPENDENCY_3D_OBJECT);
}

// Asked both when the columns are created and when a row is added, so the level must not change
// between the two if cells and columns are to agree.
bool CDependencyDlg::HasMovieFrameColumn() const
{
    return GetMainFrameState().m_SkillLevel != kStyleHtml5Pages;
}

bool CDependencyDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const platform::HWND list = platform::GetDlgItem(m_hWnd, IDC_DEPENDENCY_LIST);
    platform::RECT client{};
    platform::GetClientRect(m_hWnd, &client);
    // The widths below are meant for a client area of 420 and add up to 60 + 200 + 60 + 100 = 420.
    // At 840 the scale is 2.0 and the location column becomes 400 wide. The divisor is a double,
    // so fractions are kept.
    const double scale = client.right / 420.0;
    const bool fourth = HasMovieFrameColumn();
    const int widths[] = {60, 200, 60, 100};
    const unsigned titles[] = {IDS_DEPENDENCY_TYPE, IDS_DEPENDENCY_LOCATION, IDS_DEPENDENCY_OBJECT,
                               IDS_DEPENDENCY_MOVIE_FRAME};
    for (int c = 0; c < (fourth ? 4 : 3); ++c)
        platform::ListViewInsertColumn(list, c, LoadString(titles[c]), static_cast<int>(widths[c] * scale));
    // Starting empty keeps rows from an earlier opening of the same object from showing twice.
    m_Rows.clear();
    int row = 0;
    // A document without a main movie leaves just the column headings.
    if (CZevMovie* movie = m_Doc.GetMainMovie())
        AddDependencies(*movie, std::string(), row);
    // The table is sorted by its first column; rows of one type keep the
    // order they were found in.
    std::vector<Row> shown = m_Rows;
    // Sorts the copy, so Rows() still returns the order of discovery.
    std::stable_sort(shown.begin(), shown.end(), [](const Row& a, const Row& b) { return a.type < b.type; });
    for (size_t i = 0; i < shown.size(); ++i) {
        const int item = static_cast<int>(i);
        platform::ListViewInsertItem(list, item, shown[i].type);
        platform::ListViewSetItemText(list, item, 1, shown[i].location);
        if (!shown[i].object.empty())
            platform::ListViewSetItemText(list, item, 2, shown[i].object);
        if (fourth && !shown[i].movieFrame.empty())
            platform::ListViewSetItemText(list, item, 3, shown[i].movieFrame);
    }
    return true;
}

// Every row passes through here, which keeps the counter in step with m_Rows. The frame text is
// blanked where that column is absent, so Rows() matches what the table shows.
void CDependencyDlg::AddRow(Row row, int& counter)
{
    if (!HasMovieFrameColumn())
        row.movieFrame.clear();
    m_Rows.push_back(std::move(row));
    ++counter;
}

// Handles one movie and then descends into its clips. The prefix is empty for the main movie and
// otherwise names the clip, so "Wheel" gives "Wheel/" in the last column and "Wheel/" plus the
// label for key frames. A nested call passes only the name of the clip it enters, not the chain
// above it. The counter is a reference, so it runs on through the recursion.
void CDependencyDlg::AddDependencies(CZevMovie& movie, const std::string& prefix, int& row)
{
    const std::string where = prefix.empty() ? std::string() : prefix + "/";
    // Converts a stored path to one relative to the page; MakePageRelativePath delivers its result
    // through the second argument.
    auto published = [this](const std::string& path) {
        std::string out;
        m_Doc.MakePageRelativePath(path, out);
        return out;
    };
    // Must come before the searches below, because they test m_UsedMark to leave out what the
    // movie does not use.
    movie.MarkUsedResources();

    // The background and the library belong to the document, not to a single movie. Handling them
    // for the main movie alone keeps them from being repeated for every nested clip.
    if (&movie == m_Doc.GetMainMovie()) {
        if (m_Doc.m_BackgroundImageLoaded && m_Doc.m_BackgroundImage && !m_Doc.m_BackgroundImagePath.empty())
            AddRow({m_Image, published(m_Doc.m_BackgroundImagePath), "", "background"}, row);
        // Sounds, binaries and bitmaps exported for scripts are listed even when nothing places
        // them. Their object column names the library, since there is no placed object to name.
        for (int i = 0; i < m_Doc.GetLibSoundCount(); ++i)
            if (const CLibSound* entry = m_Doc.GetLibSound(i))
                if (auto* sound = dynamic_cast<const CSwfSound*>(entry->GetItem());
                    sound && sound->IsExportedForScript(m_Doc))
                    AddRow({m_Sound, published(sound->GetFileName()), LoadString(IDS_DEPENDENCY_SOUND_LIBRARY), where},
                           row);
        for (int i = 0; i < m_Doc.GetLibBinaryCount(); ++i)
            if (const CLibBinary* entry = m_Doc.GetLibBinary(i))
                if (auto* binary = dynamic_cast<const CSwfBinary*>(entry->GetItem());
                    binary && binary->IsExportedForScript(m_Doc))
                    AddRow({m_Binary, published(binary->GetFileName()), LoadString(IDS_DEPENDENCY_BINARIES_LIBRARY),
                            where},
                           row);
        for (int i = 0; i < m_Doc.GetLibBitmapCount(); ++i)
            if (const CLibBitmap* entry = m_Doc.GetLibBitmap(i))
                if (auto* bitmap = dynamic_cast<const CShapeBitmap*>(entry->GetItem());
                    bitmap && bitmap->IsExportedForScript(m_Doc))
                    AddRow({m_Image, published(bitmap->GetFileName()), LoadString(IDS_DEPENDENCY_BITMAP_LIBRARY),
                            where},
                           row);
        // Library clips are searched as movies of their own, with the description as their prefix.
        // Entries without a movie are skipped.
        for (int i = 0; i < m_Doc.GetLibMovieClipCount(); ++i)
            if (const CLibMovieClip* clip = m_Doc.GetLibMovieClip(i); clip && clip->GetMovie())
                AddDependencies(*clip->GetMovie(), clip->GetMovie()->m_Description, row);
    }

    // Shared loop for the searches below: it passes over null entries and hands each definition on
    // by reference.
    auto definitions = [&movie](auto visit) {
        for (int i = 0; i < movie.GetShapeParentCount(); ++i)
            if (CShapeParent* definition = movie.GetShapeParent(i))
                visit(*definition);
    };
    auto nameOf = [](const CShapeParent& definition) {
        std::string name;
        definition.GetName(name);
        return name;
    };

    // A fill's picture counts once some used definition fills with it,
    // whether or not this one is placed.
    definitions([&](CShapeParent& d) {
        if (d.IsButton())
            return;
        if (const CShapeBitmap* bitmap = d.GetFillBitmap(); bitmap && bitmap->m_UsedMark)
            AddRow({m_Image, published(bitmap->GetFileName()), nameOf(d), where}, row);
    });
    // One search for several kinds of imported file; the member function pointer selects which
    // definitions count. With slashes set, "clips\intro.swf" is listed as "clips/intro.swf".
    auto imported = [&](bool (CShapeParent::*kind)() const, const std::string& type, bool slashes) {
        definitions([&](CShapeParent& d) {
            if (!d.m_UsedMark || !(d.*kind)())
                return;
            std::string path;
            d.GetFilePath(path);
            if (slashes)
                std::replace(path.begin(), path.end(), '\\', '/');
            AddRow({type, path, nameOf(d), where}, row);
        });
    };
    imported(&CShapeParent::IsSwf, m_ImportSwf, true);
    imported(&CShapeParent::IsFlvSprite, m_ImportVideo, false);
    imported(&CShapeParent::IsGifSprite, m_AnimatedGif, false);
    imported(&CShapeParent::IsImported3DSprite, m_Object3D, false);

    definitions([&](CShapeParent& d) {
        if (!d.m_UsedMark || !d.IsSlideShow())
            return;
        for (int s = 0; s < d.GetSlideCount(); ++s) {
            std::string image, audio;
            d.GetSlideFiles(s, image, audio);
            AddRow({m_Image, image, nameOf(d), where}, row);
        }
        // A second pass over the same slides, so that all pictures of a show are listed before its
        // sounds. The audio file is optional and skipped when empty.
        for (int s = 0; s < d.GetSlideCount(); ++s) {
            std::string image, audio;
            d.GetSlideFiles(s, image, audio);
            if (!audio.empty())
                AddRow({m_Sound, audio, nameOf(d), where}, row);
        }
    });
    definitions([&](CShapeParent& d) {
        if (!d.m_UsedMark || !d.IsMediaPlayer())
            return;
        for (int m = 0; m < d.GetMediaItemCount(); ++m) {
            std::string path;
            d.GetMediaItemFile(m, path);
            AddRow({m_Image, path, nameOf(d), where}, row);
        }
    });
    definitions([&](CShapeParent& d) {
        if (!d.m_UsedMark || !d.IsScrollPane())
            return;
        for (int p = 0; p < d.GetPageCount(); ++p) {
            // Pages of other kinds do not name a file and give no row.
            if (!PageNamesFile(d.GetPageKind(p)))
                continue;
            std::string path;
            d.GetPageFile(p, path);
            const std::string extension = LowerExtension(path);
            // All branches are member strings of the same type, so the reference binds to one of
            // them and no temporary is made. Anything that is neither text nor SWF counts as a
            // picture, including a path without an extension.
            const std::string& type = extension == ".txt" || extension == ".html" || extension == ".htm" ? m_LoadText
                                      : extension == ".swf"                                            ? m_LoadSwf
                                                                                                       : m_Image;
            AddRow({type, path, nameOf(d), where}, row);
        }
    });
    definitions([&](CShapeParent& d) {
        if (!d.IsButton())
            return;
        const std::string name = nameOf(d);
        // The two arrays run in parallel: slot 0 is the up sound under the plain name, and slots 1
        // and 2 add the over and down suffixes. A state without a sound is null and is passed
        // over.
        const CSwfSound* slots[] = {d.GetUpSound(), d.GetOverSound(), d.GetDownSound()};
        const std::string names[] = {name, name + LoadString(IDS_DEPENDENCY_OVER),
                                     name + LoadString(IDS_DEPENDENCY_DOWN)};
        for (int s = 0; s < 3; ++s) {
            if (!slots[s])
                continue;
            if (!slots[s]->m_UsedMark)
                break;
            AddRow({m_Sound, published(slots[s]->GetFileName()), names[s], where}, row);
        }
    });

    // Key frames are counted from 0 but named from 1, so index 0 asks for the display name of
    // frame 1. Inside a clip the label becomes "Wheel/" followed by that name.
    auto frameLabel = [&](CVKeyFrame& frame, int index) {
        std::string label;
        frame.GetDisplayName(label, index + 1, true, false);
        return prefix.empty() ? label : prefix + "/" + label;
    };
    // Lists the files named by one kind of action, first those on used objects and then those on
    // key frames. Object rows carry the object's name, while key frame rows leave that column
    // empty and give the frame label instead. Actions with an empty file text add nothing.
    auto actionRows = [&](bool (CAction::*kind)() const, const std::string& type) {
        definitions([&](CShapeParent& d) {
            if (!d.m_UsedMark)
                return;
            ForEachAction(d, [&](const CAction& action) {
                if ((action.*kind)())
                    if (std::string file = ActionFile(action); !file.empty())
                        AddRow({type, file, nameOf(d), where}, row);
            });
        });
        for (int k = 0; k < movie.GetKeyFrameCount(); ++k) {
            CVKeyFrame* frame = movie.GetKeyFrame(k);
            if (!frame || frame->GetActionCount() == 0)
                continue;
            const std::string label = frameLabel(*frame, k);
            ForEachAction(*frame, [&](const CAction& action) {
                if ((action.*kind)())
                    if (std::string file = ActionFile(action); !file.empty())
                        AddRow({type, file, "", label}, row);
            });
        }
    };
    // Two separate passes, so all SWF loads of this movie are found before its text loads.
    actionRows(&CAction::IsLoadMovie, m_LoadSwf);
    actionRows(&CAction::IsLoadVariables, m_LoadText);

    // Sounds attached to key frames, identified by the frame label since no object holds them. A
    // sound whose published path is empty is left out.
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k) {
        CVKeyFrame* frame = movie.GetKeyFrame(k);
        if (!frame || frame->GetSoundCount() == 0)
            continue;
        const std::string label = frameLabel(*frame, k);
        for (int s = 0; s < frame->GetSoundCount(); ++s)
            if (const CSwfSound* sound = frame->GetSoundAt(s))
                if (std::string path = published(sound->GetFileName()); !path.empty())
                    AddRow({m_Sound, path, "", label}, row);
    }

    // Descends into the used sprites of a list, each under its own name. The comparison with
    // &movie stops a sprite that refers to the movie being searched from starting the same search
    // again without end.
    auto clips = [&](CTypedPtrArray<CShapeParent>& list) {
        for (int i = 0; i < list.GetSize(); ++i)
            if (CShapeParent* d = list.GetAt(i); d && d->m_UsedMark && d->IsSprite() && d->GetMovie() &&
                                                 d->GetMovie() != &movie)
                AddDependencies(*d->GetMovie(), nameOf(*d), row);
    };
    // Placed last, so a movie's own rows come before those of the sprites entered here. Symbol
    // glyph definitions are kept in a separate list and need their own call.
    clips(movie.m_ShapeParents);
    clips(movie.m_SymbolGlyphParents);
}
