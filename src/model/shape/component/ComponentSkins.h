// The looks the components take from the program's skin folders: the
// media-player styles of version 8 players ("Bin\media player\<style>") and
// the component skins of version 9 components ("Bin\AS3\Skins\<skin>", one
// folder per component kind it supports). The document keeps them in the
// order they are read.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/Object.h"

class CMediaPlayerStyle : public CObject {
public:
    const char* GetRuntimeClass() const override { return "CMediaPlayerStyle"; }
    int GetImageCount() const { return static_cast<int>(m_Images.size()); }
    void GetImage(int index, std::string& out) const;
    void AddImage(const std::string& path) { m_Images.push_back(path); }

    // Full paths of the pictures the SWF embeds while the style is used.
    std::vector<std::string> m_Images;
    int m_bUsed = 0;
    int m_bPlaylist = 0;
    int m_bFrequencyData = 0;
    int m_bShadow = 0;
    // Set once "minw" is read: the four limits apply.
    int m_bSizeLimits = 0;
    int m_bDraggable = 0;
    int m_nArgb = 0;
    // 0 audio, 1 video, 2 both; 3 names none.
    int m_nMediaKinds = 3;
    // 0 none, 1 all, 2 some colours are parameters.
    int m_nColors = 0;
    int m_nMinWidth = 100;
    int m_nMaxWidth = 600;
    int m_nMinHeight = 100;
    int m_nMaxHeight = 400;
    std::string m_Name;
    std::string m_DisplayName;
    std::string m_LoadScript;
};

class CAS3ComponentSkin;

// One component kind of one skin.
class CAS3ComponentInfo : public CObject {
public:
    const char* GetRuntimeClass() const override { return "CAS3ComponentInfo"; }
    int GetImageCount() const { return static_cast<int>(m_Images.size()); }
    void GetImage(int index, std::string& out) const;
    void AddImage(const std::string& entry) { m_Images.push_back(entry); }

    int m_bSizeLimits = 0;
    int m_nMinWidth = 100;
    int m_nMaxWidth = 600;
    int m_nMinHeight = 100;
    int m_nMaxHeight = 400;
    // The component's kind name ("Button", "ScrollBar", "MediaPlayer" ...).
    std::string m_Name;
    std::string m_SetupScript;
    std::string m_ImportsScript;
    std::string m_EventsScript;
    // Relative to the skin's folder.
    std::vector<std::string> m_Images;
    CAS3ComponentSkin* m_pSkin = nullptr;
};

class CAS3ComponentSkin : public CObject {
public:
    CAS3ComponentSkin() = default;
    explicit CAS3ComponentSkin(std::string name) : m_Name(std::move(name)) {}
    CAS3ComponentSkin(const CAS3ComponentSkin&) = delete;
    CAS3ComponentSkin& operator=(const CAS3ComponentSkin&) = delete;
    const char* GetRuntimeClass() const override { return "CAS3ComponentSkin"; }

    int GetComponentCount() const { return static_cast<int>(m_Components.size()); }
    CAS3ComponentInfo* GetComponent(int index) const;
    // Takes the record and makes this skin its holder.
    CAS3ComponentInfo* AddComponent(std::unique_ptr<CAS3ComponentInfo> info);
    // The first record of exactly that kind name, or null.
    const CAS3ComponentInfo* FindComponent(const std::string& name) const;

    std::vector<std::unique_ptr<CAS3ComponentInfo>> m_Components;
    int m_bPlaylist = 0;
    int m_bFrequencyData = 0;
    int m_bShadow = 0;
    int m_bDraggable = 0;
    int m_nArgb = 0;
    int m_nMediaKinds = 3;
    int m_nColors = 0;
    // The lowest player version the skin needs.
    int m_nFlashVersion = 9;
    std::string m_Name;
    std::string m_DisplayName;
    // The skins folder, with its trailing backslash.
    std::string m_RootFolder;
};

// A size limit of a style or skin: below the minimum gives the minimum,
// above the maximum the maximum.
inline void LimitToRange(float& value, int low, int high)
{
    if (value < static_cast<float>(low))
        value = static_cast<float>(low);
    else if (value > static_cast<float>(high))
        value = static_cast<float>(high);
}

// The styles and skins under `programFolder` (its stored form), in the
// order the folders list them; none when the folder is missing.
std::vector<std::unique_ptr<CMediaPlayerStyle>> ReadMediaPlayerStyles(const std::string& programFolder);
// A skin's file that is there but cannot be read adds its stored path to
// `unreadable`.
std::vector<std::unique_ptr<CAS3ComponentSkin>> ReadComponentSkins(const std::string& programFolder,
                                                                  std::vector<std::string>* unreadable = nullptr);
