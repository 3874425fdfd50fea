// The files a movie refers to (imported pictures and sounds, placed SWF and
// video files, slide-show and scroll-pane content, files that actions load),
// in one read-only table built once when the dialog opens.
#pragma once

#include <string>
#include <vector>

#include "ui/Wnd.h"

class CZevDoc;
class CZevMovie;

class CDependencyDlg : public ui::CDialog {
public:
    struct Row {
        std::string type, location, object, movieFrame;
    };

    CDependencyDlg(CZevDoc& doc, ui::CWnd* parent = nullptr);

    // Adds the rows of `movie` (and of the clips it uses) at `row`, which
    // grows by one per row across the nested clips.
    void AddDependencies(CZevMovie& movie, const std::string& prefix, int& row);
    // The rows in the order they were found; the table shows them by type.
    const std::vector<Row>& Rows() const { return m_Rows; }
    // No Movie/Frame column at the jQuery Mobile pages level.
    bool HasMovieFrameColumn() const;

protected:
    bool OnInitDialog() override;

private:
    void AddRow(Row row, int& counter);

    CZevDoc& m_Doc;
    std::string m_Image, m_ImportSwf, m_ImportVideo, m_Sound, m_Binary, m_LoadSwf, m_LoadText, m_AnimatedGif,
        m_Object3D;
    std::vector<Row> m_Rows;
};
