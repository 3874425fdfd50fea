#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "model/DocumentHost.h"
#include "model/ModelStrings.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"

namespace {

bool IsOfKind(const CShapeParent& p, EInstanceKind kind)
{
    switch (kind) {
    case EInstanceKind::Swf: return p.IsSwf();
    case EInstanceKind::Flv: return p.IsFlvSprite();
    case EInstanceKind::GifSprite: return p.IsGifSprite();
    case EInstanceKind::Imported3D: return p.IsImported3DSprite();
    case EInstanceKind::TextField: return p.IsTextField();
    case EInstanceKind::Clip:
        return p.IsSprite() && !p.IsButton() && !p.IsComponent() && !p.IsSwf() && !p.IsGlyphParent() &&
               p.GetSpriteGlyphValue() == 0;
    case EInstanceKind::Button: return p.IsButton();
    case EInstanceKind::ScrollBar: return p.IsScrollBar();
    case EInstanceKind::PushButton: return p.IsPushButton();
    case EInstanceKind::CheckBox: return p.IsCheckBox();
    case EInstanceKind::Slider: return p.IsSlider();
    case EInstanceKind::ListBox: return p.IsListBox();
    case EInstanceKind::ComboBox: return p.IsComboBox();
    case EInstanceKind::ScrollPane: return p.IsScrollPane();
    case EInstanceKind::SlideShow: return p.IsSlideShow();
    case EInstanceKind::MediaPlayer: return p.IsMediaPlayer();
    case EInstanceKind::SpectrumAnalyzer: return p.IsSpectrumAnalyzer();
    case EInstanceKind::TextEditor: return p.IsRichTextEditor();
    case EInstanceKind::DateChooser: return p.IsDateChooser();
    case EInstanceKind::ColorPicker: return p.IsColorPicker();
    case EInstanceKind::Knob: return p.IsKnob();
    case EInstanceKind::Menu: return p.IsMenu();
    case EInstanceKind::Tree: return p.IsTree();
    case EInstanceKind::Window: return p.IsWindow();
    case EInstanceKind::JQueryText: return p.IsJQueryText();
    case EInstanceKind::JQueryButton: return p.IsJQueryButton();
    case EInstanceKind::JQueryToolbar: return p.IsJQueryToolbar();
    case EInstanceKind::JQueryListView: return p.IsJQueryListView();
    case EInstanceKind::JQueryNavbar: return p.IsJQueryNavbar();
    case EInstanceKind::JQueryTextInput: return p.IsJQueryTextInput();
    case EInstanceKind::JQueryCheckBox: return p.IsJQueryCheckBox();
    case EInstanceKind::JQueryRadioBox: return p.IsJQueryRadioBox();
    case EInstanceKind::JQueryContainer: return p.IsJQueryContainer();
    }
    return false;
}

// The names of this movie's definitions that a key frame shows.
std::set<std::string> UsedNames(const CZevMovie& movie)
{
    std::set<std::string> names;
    for (int i = 0; i < movie.m_ShapeParents.GetSize(); ++i) {
        CShapeParent* p = movie.m_ShapeParents.GetAt(i);
        if (!p || !movie.IsShapeReferenced(p))
            continue;
        std::string name;
        p->GetName(name);
        names.insert(name);
    }
    return names;
}

std::string MakeName(const CZevMovie& movie, const std::string& prefix, EInstanceKind counted,
    const std::string& fallbackPrefix)
{
    int counter = 0;
    CZevMovie* root = GetDocumentHost().GetMainMovie();
    (root ? root : &movie)->CountKindInstancesDeep(counted, counter);
    std::set<std::string> used = UsedNames(movie);
    for (int n = counter + 1; n < 1000; ++n) {
        std::string candidate = prefix + std::to_string(n);
        if (!used.count(candidate))
            return candidate;
    }
    // The fallback may itself be taken: go on through the letters.
    std::string fallback;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        fallback = fallbackPrefix + "1" + letter;
        if (!used.count(fallback))
            break;
    }
    return fallback;
}

}  // namespace

void CZevMovie::CountKindInstances(EInstanceKind kind, int& counter) const
{
    for (int i = 0; i < m_ShapeParents.GetSize(); ++i)
        if (CShapeParent* p = m_ShapeParents.GetAt(i); p && IsOfKind(*p, kind) && IsShapeReferenced(p))
            ++counter;
}

namespace {

// Names stop being numbered at 1000: a larger count changes nothing.
constexpr long long kCountLimit = 1 << 20;

// A movie shown through several clip definitions counts once for each of
// them. Each movie's total is taken once (shared clips would otherwise make
// the walk grow with every level), and a movie already on the way down (a
// damaged file may nest a movie in itself) is not entered again.
long long CountDeep(const CZevMovie& movie, EInstanceKind kind, std::map<const CZevMovie*, long long>& totals,
    std::set<const CZevMovie*>& path)
{
    if (auto it = totals.find(&movie); it != totals.end())
        return it->second;
    if (!path.insert(&movie).second)
        return 0;
    int own = 0;
    movie.CountKindInstances(kind, own);
    long long total = own;
    for (int i = 0; i < movie.m_ShapeParents.GetSize(); ++i) {
        const CShapeParent* p = movie.m_ShapeParents.GetAt(i);
        const CZevMovie* nested = p && p->IsSprite() ? p->GetMovie() : nullptr;
        if (nested && nested != &movie)
            total = std::min(total + CountDeep(*nested, kind, totals, path), kCountLimit);
    }
    path.erase(&movie);
    totals[&movie] = total;
    return total;
}

}  // namespace

void CZevMovie::CountKindInstancesDeep(EInstanceKind kind, int& counter) const
{
    std::map<const CZevMovie*, long long> totals;
    std::set<const CZevMovie*> path;
    counter = static_cast<int>(std::min(counter + CountDeep(*this, kind, totals, path), kCountLimit));
}

#define PELLWICK_NAME_MAKER(Name, prefix, kind, fallback) \
    void CZevMovie::Name(std::string& out) const { out = MakeName(*this, prefix, EInstanceKind::kind, fallback); }
#define PELLWICK_LITERAL_NAME_MAKER(Name, prefix, kind) PELLWICK_NAME_MAKER(Name, prefix, kind, prefix)
#define PELLWICK_TABLE_NAME_MAKER(Name, id, kind) PELLWICK_NAME_MAKER(Name, ModelString(id), kind, ModelString(id))

PELLWICK_LITERAL_NAME_MAKER(MakeUniqueSwfName, "swf", Swf)
PELLWICK_NAME_MAKER(MakeUniqueFlvName, "vid", Flv, "flv")
PELLWICK_LITERAL_NAME_MAKER(MakeUniqueGifSpriteName, "animatedgif", GifSprite)
PELLWICK_LITERAL_NAME_MAKER(MakeUnique3DImportName, "3Dimport", Imported3D)
PELLWICK_LITERAL_NAME_MAKER(MakeUniqueTextName, "txt", TextField)
PELLWICK_LITERAL_NAME_MAKER(MakeUniqueClipName, "mc", Clip)
PELLWICK_LITERAL_NAME_MAKER(MakeUniqueButtonName, "btn", Button)
PELLWICK_TABLE_NAME_MAKER(MakeUniqueScrollBarName, IDS_PREFIX_SCROLLBAR, ScrollBar)
PELLWICK_TABLE_NAME_MAKER(MakeUniquePushButtonName, IDS_PREFIX_PUSHBUTTON, PushButton)
PELLWICK_TABLE_NAME_MAKER(MakeUniqueCheckBoxName, IDS_PREFIX_CHECKBOX, CheckBox)
PELLWICK_TABLE_NAME_MAKER(MakeUniqueSliderName, IDS_PREFIX_SLIDER, Slider)
PELLWICK_TABLE_NAME_MAKER(MakeUniqueListBoxName, IDS_PREFIX_LISTBOX, ListBox)
PELLWICK_TABLE_NAME_MAKER(MakeUniqueComboBoxName, IDS_PREFIX_COMBOBOX, ComboBox)
PELLWICK_TABLE_NAME_MAKER(MakeUniqueContentPaneName, IDS_PREFIX_CONTENTPANE, ScrollPane)
PELLWICK_TABLE_NAME_MAKER(MakeUniqueSlideShowName, IDS_PREFIX_SLIDESHOW, SlideShow)
PELLWICK_TABLE_NAME_MAKER(MakeUniqueMediaPlayerName, IDS_PREFIX_MEDIAPLAYER, MediaPlayer)
PELLWICK_TABLE_NAME_MAKER(MakeUniqueSpectrumAnalyzerName, IDS_PREFIX_SPECTRUMANALYZER, SpectrumAnalyzer)
PELLWICK_TABLE_NAME_MAKER(MakeUniqueTextEditorName, IDS_PREFIX_TEXTEDITOR, TextEditor)
PELLWICK_TABLE_NAME_MAKER(MakeUniqueDateChooserName, IDS_PREFIX_DATECHOOSER, DateChooser)
PELLWICK_TABLE_NAME_MAKER(MakeUniqueColorPickerName, IDS_PREFIX_COLORPICKER, ColorPicker)
PELLWICK_TABLE_NAME_MAKER(MakeUniqueKnobName, IDS_PREFIX_KNOB, Knob)
PELLWICK_TABLE_NAME_MAKER(MakeUniqueMenuName, IDS_PREFIX_MENU, Menu)
PELLWICK_TABLE_NAME_MAKER(MakeUniqueTreeName, IDS_PREFIX_TREE, Tree)
// Divs are numbered on from the windows.
PELLWICK_LITERAL_NAME_MAKER(MakeUniqueDivName, "div", Window)
PELLWICK_TABLE_NAME_MAKER(MakeUniqueWindowName, IDS_PREFIX_WINDOW, Window)
PELLWICK_LITERAL_NAME_MAKER(MakeUniqueJQueryTextName, "jtxt", JQueryText)
PELLWICK_LITERAL_NAME_MAKER(MakeUniqueJQueryButtonName, "jbtn", JQueryButton)
PELLWICK_LITERAL_NAME_MAKER(MakeUniqueJQueryToolbarName, "tbar", JQueryToolbar)
PELLWICK_LITERAL_NAME_MAKER(MakeUniqueJQueryListViewName, "listv", JQueryListView)
PELLWICK_LITERAL_NAME_MAKER(MakeUniqueJQueryNavbarName, "nbar", JQueryNavbar)
PELLWICK_LITERAL_NAME_MAKER(MakeUniqueJQueryTextInputName, "textin", JQueryTextInput)
PELLWICK_LITERAL_NAME_MAKER(MakeUniqueJQueryCheckBoxName, "check", JQueryCheckBox)
PELLWICK_LITERAL_NAME_MAKER(MakeUniqueJQueryRadioName, "radio", JQueryRadioBox)
PELLWICK_LITERAL_NAME_MAKER(MakeUniqueContainerName, "contain", JQueryContainer)

void CZevMovie::MakeTextShapeName(std::string& out) const
{
    int n = 0;
    for (int i = 0; i < m_ShapeParents.GetSize(); ++i)
        if (CShapeParent* p = m_ShapeParents.GetAt(i); p && p->GetUseCount() != 0 && p->IsText())
            ++n;
    out = "T" + std::to_string(n + 1);
}
