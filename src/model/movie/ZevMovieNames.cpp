/*
 * Makes default names for new definitions, built from a kind's prefix and a number. For numbered
 * kinds, the instances shown in the main movie and its nested clips are counted first, and the
 * search for a free name starts just above that count. The count spans the whole document, but a
 * candidate is only compared with names shown in the movie that asks. Text shapes follow a
 * separate rule, based on the definitions in use in their own movie. Apart from the strings they
 * return or fill, these methods change nothing in the movies they read.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "model/DocumentHost.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ObjectKinds.h"
#include "model/shape/ShapeParent.h"

namespace {

// The names of this movie's definitions that a key frame shows.
std::set<std::string> UsedNames(const CZevMovie& movie)
{
    std::set<std::string> names;
    for (int i = 0; i < movie.m_ShapeParents.GetSize(); ++i) {
        CShapeParent* p = movie.m_ShapeParents.GetAt(i);
        // A definition that no key frame refers to does not reserve its name, so that name can be
        // handed out again.
        if (!p || !movie.IsShapeReferenced(p))
            continue;
        std::string name;
        p->GetName(name);
        names.insert(name);
    }
    return names;
}

std::string MakeName(const CZevMovie& movie, const std::string& prefix, const CObjectKind& counted,
    const std::string& fallbackPrefix)
{
    int counter = 0;
    // With no main movie, the count starts at the asking movie instead.
    CZevMovie* root = GetDocumentHost().GetMainMovie();
    (root ? root : &movie)->CountKindInstancesDeep(counted, counter);
    std::set<std::string> used = UsedNames(movie);
    // With a count of 3 and prefix P, the first try is P4, then P5 if P4 is taken. A count of 999
    // or more skips this loop and goes straight to the letters.
    for (int n = counter + 1; n < 1000; ++n) {
        std::string candidate = prefix + std::to_string(n);
        if (!used.count(candidate))
            return candidate;
    }
    // The fallback may itself be taken: go on through the letters.
    std::string fallback;
    // With fallback prefix P, this tries P1a, P1b and so on up to P1z.
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        fallback = fallbackPrefix + "1" + letter;
        if (!used.count(fallback))
            break;
    }
    return fallback;
}

}  // namespace

// Adds to `counter` without resetting it, and looks at this movie's own definitions only;
// CountDeep adds the nested ones.
void CZevMovie::CountKindInstances(const CObjectKind& kind, int& counter) const
{
    // The predicate may be unset and is called in the loop, so it has to be tested first. Such a
    // kind counts nothing.
    if (!kind.isDefinition)
        return;
    for (int i = 0; i < m_ShapeParents.GetSize(); ++i)
        if (CShapeParent* p = m_ShapeParents.GetAt(i); p && kind.isDefinition(*p) && IsShapeReferenced(p))
            ++counter;
}

namespace {

// Names stop being numbered at 1000: a larger count changes nothing.
constexpr long long kCountLimit = 1 << 20;

// A movie shown through several clip definitions counts once for each of
// them. Each movie's total is taken once (shared clips would otherwise make
// the walk grow with every level), and a movie already on the way down (a
// damaged file may nest a movie in itself) is not entered again.
long long CountDeep(const CZevMovie& movie, const CObjectKind& kind, std::map<const CZevMovie*, long long>& totals,
    std::set<const CZevMovie*>& path)
{
    // This lookup comes before the path test, so a clip shared by several definitions still gives
    // its full total on later visits.
    if (auto it = totals.find(&movie); it != totals.end())
        return it->second;
    if (!path.insert(&movie).second)
        return 0;
    int own = 0;
    movie.CountKindInstances(kind, own);
    long long total = own;
    for (int i = 0; i < movie.m_ShapeParents.GetSize(); ++i) {
        const CShapeParent* p = movie.m_ShapeParents.GetAt(i);
        // Sprite definitions are followed whether or not a key frame shows them. With 2 instances
        // here and two sprites that share a movie holding 3, the total is 2 + 3 + 3 = 8.
        const CZevMovie* nested = p && p->IsSprite() ? p->GetMovie() : nullptr;
        if (nested && nested != &movie)
            total = std::min(total + CountDeep(*nested, kind, totals, path), kCountLimit);
    }
    path.erase(&movie);
    totals[&movie] = total;
    return total;
}

}  // namespace

void CZevMovie::CountKindInstancesDeep(const CObjectKind& kind, int& counter) const
{
    std::map<const CZevMovie*, long long> totals;
    std::set<const CZevMovie*> path;
    // What the caller already had in `counter` is included. The limit is applied to the 64-bit sum
    // before the cast, so the result fits an int.
    counter = static_cast<int>(std::min(counter + CountDeep(*this, kind, totals, path), kCountLimit));
}

// A kind whose rule is neither TextShape nor Numbered gets an empty name.
std::string CZevMovie::MakeUniqueKindName(const CObjectKind& kind) const
{
    std::string name;
    if (kind.nameRule == ENameRule::TextShape)
        MakeTextShapeName(name);
    else if (kind.nameRule == ENameRule::Numbered)
        name = MakeName(*this, kind.NamePrefix(), kind.Counted(), kind.FallbackPrefix());
    return name;
}

// An unknown kind name also gives an empty string, so an empty result does not tell the two cases
// apart.
std::string CZevMovie::MakeUniqueKindName(std::string_view kindName) const
{
    const CObjectKind* kind = FindKindByName(kindName);
    return kind ? MakeUniqueKindName(*kind) : std::string();
}

// The makers of each kind's names, by their own names.
#define PELLWICK_KIND_NAME(Name, kind) \
    void CZevMovie::Name(std::string& out) const { out = MakeUniqueKindName(kind); }

// The string selects the kind, and it can differ from the method's name: MakeUniqueContentPaneName
// asks for "ScrollPane". A string that FindKindByName does not know leaves `out` empty.
PELLWICK_KIND_NAME(MakeUniqueSwfName, "Swf")
PELLWICK_KIND_NAME(MakeUniqueFlvName, "FlvSprite")
PELLWICK_KIND_NAME(MakeUniqueGifSpriteName, "GifSprite")
PELLWICK_KIND_NAME(MakeUnique3DImportName, "Imported3D")
PELLWICK_KIND_NAME(MakeUniqueTextName, "TextField")
PELLWICK_KIND_NAME(MakeUniqueClipName, "Clip")
PELLWICK_KIND_NAME(MakeUniqueButtonName, "Button")
PELLWICK_KIND_NAME(MakeUniqueScrollBarName, "ScrollBar")
PELLWICK_KIND_NAME(MakeUniquePushButtonName, "PushButton")
PELLWICK_KIND_NAME(MakeUniqueCheckBoxName, "CheckBox")
PELLWICK_KIND_NAME(MakeUniqueSliderName, "Slider")
PELLWICK_KIND_NAME(MakeUniqueListBoxName, "ListBox")
PELLWICK_KIND_NAME(MakeUniqueComboBoxName, "ComboBox")
PELLWICK_KIND_NAME(MakeUniqueContentPaneName, "ScrollPane")
PELLWICK_KIND_NAME(MakeUniqueSlideShowName, "SlideShow")
PELLWICK_KIND_NAME(MakeUniqueMediaPlayerName, "MediaPlayer")
PELLWICK_KIND_NAME(MakeUniqueSpectrumAnalyzerName, "SpectrumAnalyzer")
PELLWICK_KIND_NAME(MakeUniqueTextEditorName, "RichTextEditor")
PELLWICK_KIND_NAME(MakeUniqueDateChooserName, "DateChooser")
PELLWICK_KIND_NAME(MakeUniqueColorPickerName, "ColorPicker")
PELLWICK_KIND_NAME(MakeUniqueKnobName, "Knob")
PELLWICK_KIND_NAME(MakeUniqueMenuName, "Menu")
PELLWICK_KIND_NAME(MakeUniqueTreeName, "Tree")
PELLWICK_KIND_NAME(MakeUniqueDivName, "Div")
PELLWICK_KIND_NAME(MakeUniqueWindowName, "Window")
PELLWICK_KIND_NAME(MakeUniqueJQueryTextName, "JQueryText")
PELLWICK_KIND_NAME(MakeUniqueJQueryButtonName, "JQueryButton")
PELLWICK_KIND_NAME(MakeUniqueJQueryToolbarName, "JQueryToolbar")
PELLWICK_KIND_NAME(MakeUniqueJQueryListViewName, "JQueryListView")
PELLWICK_KIND_NAME(MakeUniqueJQueryNavbarName, "JQueryNavbar")
PELLWICK_KIND_NAME(MakeUniqueJQueryTextInputName, "JQueryTextInput")
PELLWICK_KIND_NAME(MakeUniqueJQueryCheckBoxName, "JQueryCheckBox")
PELLWICK_KIND_NAME(MakeUniqueJQueryRadioName, "JQueryRadioBox")
PELLWICK_KIND_NAME(MakeUniqueContainerName, "JQueryContainer")

void CZevMovie::MakeTextShapeName(std::string& out) const
{
    // Counts only text definitions of this movie with a nonzero use count; two of them give T3.
    int n = 0;
    for (int i = 0; i < m_ShapeParents.GetSize(); ++i)
        if (CShapeParent* p = m_ShapeParents.GetAt(i); p && p->GetUseCount() != 0 && p->IsText())
            ++n;
    out = "T" + std::to_string(n + 1);
}
