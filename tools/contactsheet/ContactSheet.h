#pragma once
#include <cairo.h>

#include <string>
#include <vector>

// A grid of labelled cells, each showing a picture (or part of one) scaled to fit.
class ContactSheet {
  public:
    ContactSheet(std::string title, int columns);

    // One cell: the region (x, y, w, h) of the surface, or the whole of it when w is 0.
    // A null surface draws a red "unreadable" cell so broken files stand out.
    void add(const std::string& label, cairo_surface_t* surface, int x = 0, int y = 0, int w = 0, int h = 0,
             bool rotated = false);
    bool empty() const { return _cells.empty(); }
    // Draws all cells and writes the PNG; false if it could not be written.
    bool write(const std::string& path) const;

  private:
    struct Cell {
        std::string label;
        cairo_surface_t* source; // referenced, not owned: the surface outlives the sheet
        int x, y, w, h;
        bool rotated;
    };
    void drawCell(cairo_t* cr, const Cell& cell, double left, double top) const;

    std::string _title;
    int _columns;
    std::vector<Cell> _cells;
};
