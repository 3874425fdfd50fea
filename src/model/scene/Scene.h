// A named run of consecutive key frames of the main movie: a "scene" in the
// animation interfaces, a "page" (with a theme and a dialog flag) in the
// page-based one. The main movie owns the key frames; a scene only counts
// how many of them are its own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/tree/TreeItem.h"

class CRecordReader;
class CRecordWriter;
class CVKeyFrame;

class CScene : public CTreeItem {
public:
    PELLWICK_RUNTIME_CLASS(CScene)
    CScene() = default;
    explicit CScene(std::string name) : m_Name(std::move(name)) {}
    CScene(const CScene&) = delete;
    CScene& operator=(const CScene&) = delete;
    // The scratch list's key frames belong to the movie: they are not deleted.
    ~CScene() override = default;

    int GetFrameCount() const { return m_FrameCount; }
    void SetFrameCount(int count) { m_FrameCount = count; }

    int IsSelected() const { return m_Selected; }
    CTreeItem* Select() override
    {
        m_Selected = 1;
        return this;
    }
    CTreeItem* Deselect() override
    {
        m_Selected = 0;
        return this;
    }
    void GetName(std::string& name) const override { name = m_Name; }
    void SetName(const std::string& name) override { m_Name = name; }

    const std::string& GetTheme() const { return m_Theme; }
    int IsDialog() const { return m_IsDialog; }

    // Same name and frame count, and in the scratch list a clone (with its
    // actions) of every key frame of this scene's scratch list; the caller
    // owns those key frames. A copied page gets theme "a" and is no dialog.
    std::unique_ptr<CScene> Clone() const;

    // "$sce$", name on one line, frame count, theme and dialog flag. False,
    // with a line in the problem report, for an invalid scene.
    bool Save(CRecordWriter& out) const;
    // The pairs after "$sce$"; files before version 110 have no theme and
    // dialog flag and keep "a" and 0.
    bool Load(CRecordReader& in);

    int32_t m_Selected = 0;
    int32_t m_FrameCount = 1;
    int32_t m_Valid = 1;
    int32_t m_IsDialog = 0;
    std::string m_Name;
    std::string m_Theme = "a";
    std::vector<CVKeyFrame*> m_SceneKeyFrames;  // scratch list, not owned
    std::vector<std::string> m_ElementIds;      // page export scratch
    std::vector<std::string> m_ElementLefts;
    std::vector<std::string> m_ElementTops;
};
