// The movie's size and speed: the commands' effects on the document and
// their two small windows.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "ui/Wnd.h"
#include "ui/controls/ColorBtn.h"

class CVKeyFrame;
class CZevDoc;
class CZevMovie;

namespace publish {

// Stores the new stage size. The stage grows about its centre; with
// `addToRightAndBottom` every key frame of the current timeline moves its
// shapes by minus half the growth, so they keep their place against the
// stage's top left and the growth shows at the right and bottom. True when
// the size changed.
bool ApplyMovieSize(CZevDoc& doc, int width, int height, bool addToRightAndBottom);

// On `movie` and every clip timeline in it (symbol glyphs' too), each key frame counted in frames
// (tween unit 1) keeps its playing time at the new rate.
void ScaleTweensTree(CZevMovie& movie, int oldRate, int newRate);
// Stores the rate, rescaling the in-betweens first when it changed; true
// then.
bool ApplyMovieSpeed(CZevDoc& doc, int rate);
// Every key frame of `movie` and its clip timelines with its own in-between
// count, as the rate change scales them; put back only while the tree
// holds the same key frames (false otherwise).
using TweenCounts = std::vector<std::pair<CVKeyFrame*, int>>;
TweenCounts TweenCountsOf(CZevMovie& movie);
bool PutTweenCounts(CZevMovie& movie, const TweenCounts& counts);

class CMovieSizeDlg : public ui::CDialog {
public:
    CMovieSizeDlg(int width, int height, ui::CWnd* parent = nullptr);
    int m_Width, m_Height;
    int m_AddToRightAndBottom = 0;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

class CMovieSpeedDlg : public ui::CDialog {
public:
    explicit CMovieSpeedDlg(int rate, ui::CWnd* parent = nullptr);
    int m_Rate;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

// The banner sizes the movie settings offer, in list order.
struct BannerPreset {
    const char* text;
    int width, height;
};
extern const BannerPreset kBannerPresets[7];

// The movie's size, from a banner preset or typed, and its background
// colour; read back after IDOK.
class CMovieSettingsWizardDlg : public ui::CDialog {
public:
    CMovieSettingsWizardDlg(int width, int height, platform::COLORREF background, ui::CWnd* parent = nullptr);
    int m_Width, m_Height;
    platform::COLORREF m_Background;
    int m_SizeMode = 0;  // 0 a preset, 1 typed
    // Runs the colour chooser on the colour; true on OK. Tests answer here.
    std::function<bool(platform::COLORREF&)> m_ChooseColor;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    // The presets with "Standard", the edits with "User defined".
    void EnableForMode();
    void PresetChosen();
    ui::CColorBtn m_Swatch;
};

// The playing time of a movie whose animation runs inside effects, which the
// exports cannot count: the user times it and types the seconds.
class CMovieTime : public ui::CDialog {
public:
    CMovieTime(double seconds, ui::CWnd* parent = nullptr);
    double m_Seconds;
    // "Play Movie"; without it the command "Play in Web Browser" goes to
    // the parent.
    std::function<void()> m_PlayMovie;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    float m_fSeconds;
};

}  // namespace publish
