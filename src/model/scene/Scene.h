// A named run of consecutive key frames of the main movie: a "scene" in the
// animation interfaces, a "page" (with a theme and a dialog flag) in the
// page-based one. The main movie owns the key frames; a scene only counts
// how many of them are its own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CVKeyFrame;

class CScene {
public:
    CScene() = default;
    explicit CScene(std::string name) : m_Name(std::move(name)) {}
    CScene(const CScene&) = delete;
    CScene& operator=(const CScene&) = delete;
    // The scratch list's key frames belong to the movie: they are not deleted.
    virtual ~CScene() = default;

    int GetFrameCount() const { return m_FrameCount; }
    void SetFrameCount(int count) { m_FrameCount = count; }

    int IsSelected() const { return m_Selected; }
    virtual void Select() { m_Selected = 1; }
    virtual void Deselect() { m_Selected = 0; }
    virtual void GetName(std::string& name) const { name = m_Name; }
    virtual void SetName(const std::string& name) { m_Name = name; }

    const std::string& GetTheme() const { return m_Theme; }
    int IsDialog() const { return m_IsDialog; }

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
