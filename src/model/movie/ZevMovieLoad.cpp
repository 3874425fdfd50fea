#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/DocumentHost.h"
#include "model/ModelStrings.h"
#include "model/holder/CurrentMovieGuard.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "platform/Messages.h"

namespace {

int ColorSum(uint32_t color) { return static_cast<int>((color & 0xFF) + ((color >> 8) & 0xFF) + ((color >> 16) & 0xFF)); }

// Reads the buffer into the current movie of `target` and copies its first
// frame into key frame `keyFrame`, moved by (-x, -y); 0 when nothing could
// be read.
int ReadBufferInto(CDocumentHost& document, CCurrentMovieGuard& guard, CZevMovieHolder* target, int keyFrame, float x,
    float y)
{
    guard.SwitchTo(target);
    CZevMovie* movie = document.GetCurrentMovie();
    if (!movie)
        return 0;
    if (!movie->LoadFromFile(CZevMovie::BufferFilePath(document), 1, 0, 0, 0, 0, 0) || movie->GetOutputFrameCount() == 0) {
        movie->DeleteOutputFrames();
        return 0;
    }
    movie->CopyOutputFrameIntoKeyFrame(keyFrame, x, y);
    return 1;
}

int TransferFailed(CCurrentMovieGuard& guard)
{
    guard.Restore();
    platform::AfxMessageBox(ModelString(IDS_TRANSFER_FAILED), platform::MB_OK);
    return 0;
}

}  // namespace

void CZevMovie::DeleteOutputFrames() { m_OutputFrames.DeleteAll(); }

void CZevMovie::TidyObjectLists()
{
    // Old undo and glyph states may be the only users of what the purges
    // would keep.
    PurgeUnusedVertexParents();
    PurgeUnusedDefinitions();
    MergeDuplicateSounds();
    MergeDuplicateFonts();
    MergeDuplicateBitmaps();
}

int CZevMovie::LoadFromFile(const std::string& path, int clearOutputFrames, int fixContrast, int takeFolder,
    int numberLibraryMovies, int updateHolders, int dropUnusedLibraryItems)
{
    CDocumentHost& document = GetDocumentHost();
    if (clearOutputFrames)
        DeleteOutputFrames();
    if (dropUnusedLibraryItems)
        document.RemoveUnkeptLibraryItems();
    TidyObjectLists();
    document.ClearLoadMessages();
    const int bases[8] = {m_ShapeParents.GetSize(), m_BonesParents.GetSize(), m_ShapeFonts.GetSize(),
        m_GlyphHolders.GetSize(), m_CharGlyphParents.GetSize(), m_SymbolGlyphParents.GetSize(), m_Sounds.GetSize(),
        m_ShapeBitmaps.GetSize()};
    document.SetReadBases(bases);
    if (takeFolder) {
        size_t slash = path.rfind('\\');
        document.SetImportFolder(slash == std::string::npos ? std::string() : path.substr(0, slash + 1));
    }
    if (numberLibraryMovies)
        document.NumberLibraryMovies(1);
    if (!document.ReadPreviewFile(path)) {
        document.SetImportFolder({});
        return 0;
    }
    ReloadMediaTree(0, 1);
    if (updateHolders)
        document.UpdateHolderTree();
    TidyObjectLists();
    UpgradeOldRecords();

    // A white template over a black stage (or the reverse) would vanish.
    if (fixContrast &&
        std::abs(ColorSum(document.GetLoadedBackgroundColor()) - ColorSum(document.GetBackgroundColor())) > 600)
        for (int i = 0; i < m_OutputFrames.GetSize(); ++i)
            if (CVKeyFrame* frame = m_OutputFrames.GetAt(i))
                for (ShapeByFrame* record : frame->CurrentShapes())
                    if (record)
                        record->SetBodyColor(~record->GetBodyColor() & 0xFFFFFFu);
    return 1;
}

int CZevMovie::ImportSwfFile(const std::string& path, int clearOutputFrames)
{
    CDocumentHost& document = GetDocumentHost();
    if (clearOutputFrames)
        DeleteOutputFrames();
    size_t slash = path.rfind('\\');
    std::string folder;
    if (!document.AskImportedSwfFolder(slash == std::string::npos ? std::string() : path.substr(0, slash), folder))
        return 0;
    TidyObjectLists();
    const int bases[8] = {m_ShapeParents.GetSize(), m_BonesParents.GetSize(), m_ShapeFonts.GetSize(),
        m_GlyphHolders.GetSize(), m_CharGlyphParents.GetSize(), m_SymbolGlyphParents.GetSize(), m_Sounds.GetSize(),
        m_ShapeBitmaps.GetSize()};
    document.SetReadBases(bases);
    if (!document.ImportSwf(path, folder))
        return 0;
    UpgradeOldRecords();
    document.UpdateHolderTree();

    // The imported key frames lie beyond the scenes' frames: they join the
    // current scene.
    CZevMovie* main = document.GetMainMovie();
    const int keyFrames = (main ? main : this)->GetKeyFrameCount();
    int total = keyFrames;
    if (document.UsesSceneFrames()) {
        int sum = 0;
        for (int s = 0; s < document.GetSceneCount(); ++s)
            sum += document.GetSceneFrameCount(s);
        const int scene = document.GetCurrentScene();
        if (keyFrames > sum)
            document.AddFramesToScene(scene, keyFrames - sum);
        total = document.GetSceneFrameCount(scene);
    }
    document.RefreshAfterImport(total);
    return 1;
}

void CZevMovie::CopyOutputFrameIntoKeyFrame(int keyFrame, float x, float y)
{
    CVKeyFrame* source = m_OutputFrames.IsEmpty() ? nullptr : m_OutputFrames.GetAt(0);
    CVKeyFrame* target = keyFrame >= 0 && keyFrame < m_KeyFrames.GetSize() ? m_KeyFrames.GetAt(keyFrame) : nullptr;
    if (source && target)
        for (ShapeByFrame* record : source->CurrentShapes()) {
            ShapeByFrame* clone = record ? record->Clone() : nullptr;
            if (!clone)
                continue;
            clone->MoveBy(-x, -y);
            if (!target->AddShape(clone))
                delete clone;
        }
    DeleteOutputFrames();
}

int CZevMovie::TransferShapeToTimeline(CZevMovieHolder* source, ShapeByFrame* record, float x, float y,
    CZevMovieHolder* target)
{
    CDocumentHost& document = GetDocumentHost();
    CCurrentMovieGuard guard(document);
    guard.SwitchTo(source);
    CZevMovie* from = document.GetCurrentMovie();
    if (!from || !from->WriteShapeDocument(record) || !ReadBufferInto(document, guard, target, 0, x, y))
        return TransferFailed(guard);
    guard.Restore();
    return 1;
}

int CZevMovie::TransferSelectionToTimeline(CZevMovieHolder* source, float x, float y, int keyFrame,
    CZevMovieHolder* target)
{
    CDocumentHost& document = GetDocumentHost();
    CCurrentMovieGuard guard(document);
    guard.SwitchTo(source);
    CZevMovie* from = document.GetCurrentMovie();
    if (!from || !from->WriteFramesDocument(1, 1) || !ReadBufferInto(document, guard, target, keyFrame, x, y))
        return TransferFailed(guard);
    guard.Restore();
    return 1;
}

ShapeByFrame* CZevMovie::MakeSpriteGlyph(ShapeByFrame* record, CZevMovieHolder* holder)
{
    if (!record || !(record->IsText() || record->IsSprite() || record->IsNSidedOnly()))
        return nullptr;
    CDocumentHost& document = GetDocumentHost();
    std::string name;
    {
        CCurrentMovieGuard guard(document);
        guard.SwitchTo(holder);
        if (CZevMovie* named = document.GetCurrentMovie())
            named->MakeUniqueClipName(name);
        else
            MakeUniqueClipName(name);
    }
    auto* glyph = new CSpriteGlyphParent(name);
    glyph->m_SpriteGlyphValue = 1;
    glyph->AssignTopLevel(*this);
    AddSymbolGlyphParent(glyph);
    glyph->InitMovie(document);
    CZevMovieHolder* timeline = glyph->GetMovieHolder();
    timeline->SetParentHolder(document.m_CurrentHolder);
    timeline->GetMovie()->AppendNewKeyFrame();
    timeline->GetMovie()->RenumberKeyFrames();

    // The copy keeps its place: the glyph record sits at the origin.
    CZevMovieHolder* source = document.m_CurrentHolder;
    if (!TransferShapeToTimeline(source, record, 0, 0, timeline)) {
        m_SymbolGlyphParents.RemoveAt(m_SymbolGlyphParents.Find(glyph));
        delete glyph;
        return nullptr;
    }
    auto* placed = new CSpriteGlyph;
    placed->SetShape(glyph);
    return placed;
}

void CZevMovie::AddUniquePath(std::vector<std::string>& list, const std::string& path)
{
    if (std::find(list.begin(), list.end(), path) != list.end())
        return;
    std::string stored = path;
    std::replace(stored.begin(), stored.end(), '/', '\\');
    list.push_back(stored);
}

ShapeByFrame* CZevMovie::DuplicateBufferShape(int index)
{
    return DuplicateShape(m_BufferShapes.IsValidIndex(index) ? m_BufferShapes.GetAt(index) : nullptr);
}

ShapeByFrame* CZevMovie::DuplicateShape(ShapeByFrame* record)
{
    if (!record)
        return nullptr;
    CDocumentHost& document = GetDocumentHost();
    // The buffer writer writes the copy buffer: for the moment it holds
    // only the record (buffered key frames would win over it).
    m_SavedBufferShapes.RemoveAll();
    m_SavedBufferShapes.TakeAll(m_BufferShapes);
    CTypedPtrArray<CVKeyFrame> frames;
    frames.TakeAll(m_BufferKeyFrames);
    m_BufferShapes.Add(record);
    const int written = WriteSelectionDocument(BufferFilePath(document), 1);
    m_BufferShapes.RemoveAll();
    m_BufferShapes.TakeAll(m_SavedBufferShapes);
    m_BufferKeyFrames.TakeAll(frames);
    if (!written || !LoadFromFile(CZevMovie::BufferFilePath(document), 1, 0, 0, 0, 0, 0)) {
        platform::AfxMessageBox(ModelString(IDS_TRANSFER_FAILED), platform::MB_OK);
        return nullptr;
    }
    const CVKeyFrame* read = GetOutputFrameCount() > 0 ? GetOutputFrame(0) : nullptr;
    const ShapeByFrame* first = read && read->GetShapeCount() > 0 ? read->GetShapeAt(0) : nullptr;
    ShapeByFrame* copy = first ? first->Clone() : nullptr;
    if (copy)
        NameCopyByKind(*copy);
    DeleteOutputFrames();
    if (!copy)
        platform::AfxMessageBox(ModelString(IDS_TRANSFER_FAILED), platform::MB_OK);
    return copy;
}

void CZevMovie::NameCopyByKind(ShapeByFrame& record) const
{
    using Maker = void (CZevMovie::*)(std::string&) const;
    struct Kind {
        bool (ShapeByFrame::*test)() const;
        Maker maker;
    };
    static const Kind kinds[] = {
        {&ShapeByFrame::IsButton, &CZevMovie::MakeUniqueButtonName},
        {&ShapeByFrame::IsSwf, &CZevMovie::MakeUniqueSwfName},
        {&ShapeByFrame::IsFlvSprite, &CZevMovie::MakeUniqueFlvName},
        {&ShapeByFrame::IsGifSprite, &CZevMovie::MakeUniqueGifSpriteName},
        {&ShapeByFrame::IsImported3DSprite, &CZevMovie::MakeUnique3DImportName},
        {&ShapeByFrame::IsTextField, &CZevMovie::MakeUniqueTextName},
        {&ShapeByFrame::IsText, &CZevMovie::MakeTextShapeName},
        {&ShapeByFrame::IsScrollBar, &CZevMovie::MakeUniqueScrollBarName},
        {&ShapeByFrame::IsPushButton, &CZevMovie::MakeUniquePushButtonName},
        {&ShapeByFrame::IsCheckBox, &CZevMovie::MakeUniqueCheckBoxName},
        {&ShapeByFrame::IsListBox, &CZevMovie::MakeUniqueListBoxName},
        {&ShapeByFrame::IsComboBox, &CZevMovie::MakeUniqueComboBoxName},
        {&ShapeByFrame::IsScrollPane, &CZevMovie::MakeUniqueContentPaneName},
        {&ShapeByFrame::IsSlideShow, &CZevMovie::MakeUniqueSlideShowName},
        {&ShapeByFrame::IsMediaPlayer, &CZevMovie::MakeUniqueMediaPlayerName},
        {&ShapeByFrame::IsColorPicker, &CZevMovie::MakeUniqueColorPickerName},
        {&ShapeByFrame::IsDateChooser, &CZevMovie::MakeUniqueDateChooserName},
        {&ShapeByFrame::IsKnob, &CZevMovie::MakeUniqueKnobName},
        {&ShapeByFrame::IsRichTextEditor, &CZevMovie::MakeUniqueTextEditorName},
        {&ShapeByFrame::IsSpectrumAnalyzer, &CZevMovie::MakeUniqueSpectrumAnalyzerName},
        {&ShapeByFrame::IsMenu, &CZevMovie::MakeUniqueMenuName},
        {&ShapeByFrame::IsTree, &CZevMovie::MakeUniqueTreeName},
        {&ShapeByFrame::IsWindow, &CZevMovie::MakeUniqueWindowName},
        {&ShapeByFrame::IsDiv, &CZevMovie::MakeUniqueDivName},
        {&ShapeByFrame::IsJQueryButton, &CZevMovie::MakeUniqueJQueryButtonName},
        {&ShapeByFrame::IsJQueryToolbar, &CZevMovie::MakeUniqueJQueryToolbarName},
        {&ShapeByFrame::IsJQueryListView, &CZevMovie::MakeUniqueJQueryListViewName},
        {&ShapeByFrame::IsJQueryNavbar, &CZevMovie::MakeUniqueJQueryNavbarName},
        {&ShapeByFrame::IsJQueryTextInput, &CZevMovie::MakeUniqueJQueryTextInputName},
        {&ShapeByFrame::IsJQueryCheckBox, &CZevMovie::MakeUniqueJQueryCheckBoxName},
        {&ShapeByFrame::IsJQueryRadioBox, &CZevMovie::MakeUniqueJQueryRadioName},
        {&ShapeByFrame::IsJQueryContainer, &CZevMovie::MakeUniqueContainerName},
        {&ShapeByFrame::IsSprite, &CZevMovie::MakeUniqueClipName},
    };
    std::string name;
    Maker maker = &CZevMovie::ProposeShapeName;
    for (const Kind& k : kinds)
        if ((record.*k.test)()) {
            maker = k.maker;
            break;
        }
    (this->*maker)(name);
    if (CShapeParent* definition = record.GetShape())
        definition->SetName(name);
}

int CZevMovie::MoveSelectionIntoButton(CVKeyFrame& keyFrame)
{
    ShapeByFrame* button = nullptr;
    for (ShapeByFrame* record : keyFrame.CurrentShapes()) {
        if (!record)
            continue;
        if (record->IsButton()) {
            record->Deselect();
            button = record;
        } else {
            record->Select();
        }
    }
    CRect box;
    keyFrame.GetSelectionBounds(box, CPoint{}, 1.0f);
    const float cx = static_cast<float>((box.left + box.right) / 2);
    const float cy = static_cast<float>((box.top + box.bottom) / 2);
    CZevMovieHolder* holder = button && button->GetShape() ? button->GetShape()->GetMovieHolder() : nullptr;
    if (!holder)
        return 1;
    CDocumentHost& document = GetDocumentHost();
    CCurrentMovieGuard guard(document);
    if (!WriteKeyFrameDocument(&keyFrame, 1, 1) || !ReadBufferInto(document, guard, holder, 0, cx, cy))
        return TransferFailed(guard);
    if (CZevMovie* inner = document.GetCurrentMovie()) {
        if (CVKeyFrame* up = inner->GetKeyFrameCount() > 0 ? inner->GetKeyFrame(0) : nullptr) {
            auto& list = up->Shapes();
            for (int i = list.GetSize(); i-- > 0;)
                if (ShapeByFrame* record = list.GetAt(i); record && record->GetBodyTransparency() == 255) {
                    list.RemoveAt(i);
                    delete record;
                }
        }
        inner->DeleteOutputFrames();
    }
    guard.Restore();
    auto& list = keyFrame.Shapes();
    for (int i = list.GetSize(); i-- > 0;)
        if (ShapeByFrame* record = list.GetAt(i); record && record->IsSelected()) {
            list.RemoveAt(i);
            delete record;
        }
    return 1;
}
