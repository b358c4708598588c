// A covering linear program, min c·x subject to A x >= b and x >= 0, solved by the simplex method
// of a library solver. It is the one place the solver is named: the cutting plan sees rows,
// columns, values and duals only. Rows and columns are numbered from 0 in the order added.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace tc {

class LinearProgram {
  public:
    // `rows` covering rows, each with its right-hand side.
    explicit LinearProgram(std::span<const double> rowBounds);
    ~LinearProgram();
    LinearProgram(const LinearProgram&) = delete;
    LinearProgram& operator=(const LinearProgram&) = delete;

    // A column of cost `cost` with `amounts[r]` in row r (zeros left out). Returns its number.
    std::size_t addColumn(double cost, std::span<const int> amounts);
    std::size_t columns() const;
    void setRowBound(std::size_t row, double bound);

    // Solves the relaxation from the last basis, within `iterationLimit` simplex iterations.
    // Returns false when it stops short of the optimum (limit reached, numerical trouble).
    bool solve(int iterationLimit);
    double objective() const;
    double value(std::size_t column) const;
    double dual(std::size_t row) const;
    // Searches the whole-number solutions over the columns as they are, by branch and bound from
    // the relaxation, starting from the known solution `incumbent` (one value per column) and
    // visiting at most `nodeLimit` nodes and making about `iterationLimit` simplex iterations at
    // most. Returns the best solution found, or `incumbent` when none beats it. Afterwards the
    // columns are whole-number variables: call it last.
    std::vector<double> solveWhole(std::span<const double> incumbent, int nodeLimit,
                                   std::int64_t iterationLimit);
    // Simplex iterations made so far, all calls together, and branch and bound nodes visited.
    std::int64_t iterations() const;
    std::int64_t searchNodes() const;

  private:
    struct Problem;
    std::unique_ptr<Problem> problem_;
};

} // namespace tc
