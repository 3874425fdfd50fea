// The SVG export of one key frame: the file's frame (prologue, document type,
// root element sized to the movie, title) around the element every shape
// writes of itself.
#pragma once

#include <string>

class CZevDoc;

class CSvgExport {
public:
    CSvgExport(std::string path, CZevDoc& doc) : m_Path(std::move(path)), m_Doc(doc) {}
    // Scope 0: the selected shapes only; 1: every shape of the current key
    // frame. 1 on success; 0 when the file cannot be written (with a
    // message) or a shape fails.
    int Write(int scope);
    const std::string& Problem() const { return m_Problem; }
    // Whether Write has already shown its problem to the user.
    bool Told() const { return m_Told; }

private:
    std::string m_Path;
    CZevDoc& m_Doc;
    std::string m_Problem;
    bool m_Told = false;
};
