/*
 * Scans the movie's shape definitions to answer yes or no questions and to gather the images and
 * skin files its components use. Where placement matters, a definition counts only if
 * IsShapeReferenced confirms it, so one that merely remains in the list adds nothing.
 */
#include "model/movie/ZevMovie.h"

#include <algorithm>

#include "model/DocumentHost.h"
#include "model/shape/component/ComponentSkins.h"
#include "model/shape/component/ShapeComponent.h"

bool CZevMovie::HasAS3MotionScript() const
{
    for (int i = 0; i < m_ShapeParents.GetSize(); ++i)
        if (const CShapeParent* d = m_ShapeParents.GetAt(i); d && d->HasMotionScriptAS3Effect())
            return true;
    return false;
}

bool CZevMovie::IsButtonClipPlaced(const CZevMovie* clip) const
{
    for (int i = 0; i < m_ShapeParents.GetSize(); ++i)
        if (const CShapeParent* d = m_ShapeParents.GetAt(i);
            d && d->IsButton() && d->GetMovie() == clip && IsShapeReferenced(d))
            return true;
    return false;
}

bool CZevMovie::IsInstanceNameFree(const std::string& name) const
{
    for (int i = 0; i < m_ShapeParents.GetSize(); ++i) {
        const CShapeParent* d = m_ShapeParents.GetAt(i);
        if (!d || d->Name() != name)
            continue;
        // Only these kinds hold on to a name: a plain button called "go" leaves "go" free, while a
        // text field or a non-button sprite called "go" takes it.
        if (d->IsTextField() || (d->IsSprite() && !d->IsButton()) || d->HasMotionScriptEffect())
            return false;
    }
    return true;
}

void CZevMovie::CollectSlideShowImages(std::vector<std::string>& files, std::vector<std::string>& names,
                                       int& counter)
{
    for (int i = 0; i < m_ShapeParents.GetSize(); ++i)
        if (auto* show = dynamic_cast<CShapeSlideShow*>(m_ShapeParents.GetAt(i));
            show && show->IsAttachedAS3Component() && IsShapeReferenced(show))
            show->CollectSlideImageClasses(files, names, counter);
}

void CZevMovie::CollectSkinFiles(const CDocumentHost& document, std::vector<std::string>& paths) const
{
    for (int i = 0; i < m_ShapeParents.GetSize(); ++i) {
        const CShapeParent* d = m_ShapeParents.GetAt(i);
        // A text field needs skin files only for its scroll bar; attached AS3 components need them
        // in any case.
        if (!d || !(d->IsAttachedAS3Component() || (d->IsTextField() && d->HasScrollBar())) || !IsShapeReferenced(d))
            continue;
        std::string set;
        d->GetSkinName(set);
        // The instance classes dress an object without a skin in the first one.
        if (set.empty())
            set = "Azure";
        const CAS3ComponentSkin* skin = document.FindComponentSkinSet(set);
        // An unknown skin set or component kind leaves this null, and the loop below then adds
        // nothing.
        const CAS3ComponentInfo* kind = skin ? skin->FindComponent(d->GetSkinKindName()) : nullptr;
        for (int k = 0; kind && k < kind->GetImageCount(); ++k) {
            std::string file;
            kind->GetImage(k, file);
            // Nothing is put between root folder and set name, so m_RootFolder has to end with its
            // own separator.
            const std::string path = skin->m_RootFolder + set + "\\" + file;
            // Components sharing a skin name the same files, so each path is added once, also
            // counting those the caller passed in.
            if (std::find(paths.begin(), paths.end(), path) == paths.end())
                paths.push_back(path);
        }
    }
}
