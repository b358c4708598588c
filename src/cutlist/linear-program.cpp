/*
 * Wraps one GLPK problem and translates between the callers' rows and columns, counted from 0, and
 * the library's, counted from 1. Columns and row bounds can change between solves; value, dual and
 * objective read what the last simplex run left, so they describe an optimum only after solve
 * returned true. The whole-number search works on the same problem: it solves the relaxation
 * first, then runs branch and bound with a callback that offers the known solution and enforces
 * the limits. Iterations of both add up in one running total.
 */
#include "linear-program.h"

#include <glpk.h>

#include <cmath>

namespace tc {

namespace {
// Caps the relaxation solved ahead of branch and bound; the caller's iterationLimit counts only
// what follows it.
constexpr int ITERATIONS_BEFORE_SEARCH = 100'000;
}

struct LinearProgram::Problem {
    glp_prob* lp = glp_create_prob();
    std::int64_t iterations = 0;
    std::int64_t searchNodes = 0;
    ~Problem() { glp_delete_prob(lp); }
};

LinearProgram::LinearProgram(std::span<const double> rowBounds) : problem_(std::make_unique<Problem>()) {
    // The library prints progress to stdout unless told not to; the command line owns stdout.
    glp_term_out(GLP_OFF);
    glp_set_obj_dir(problem_->lp, GLP_MIN);
    // GLPK rejects a request to add zero rows, so an empty problem stops here.
    if (rowBounds.empty()) return;
    glp_add_rows(problem_->lp, static_cast<int>(rowBounds.size()));
    for (std::size_t r = 0; r < rowBounds.size(); ++r) setRowBound(r, rowBounds[r]);
}

// Defined here because unique_ptr needs the complete Problem to delete it.
LinearProgram::~LinearProgram() = default;

std::size_t LinearProgram::addColumn(double cost, std::span<const int> amounts) {
    const int column = glp_add_cols(problem_->lp, 1);
    glp_set_col_bnds(problem_->lp, column, GLP_LO, 0, 0);
    glp_set_obj_coef(problem_->lp, column, cost);
    // The library's arrays count from 1.
    std::vector<int> index{0};
    std::vector<double> amount{0};
    for (std::size_t r = 0; r < amounts.size(); ++r)
        if (amounts[r] != 0) {
            index.push_back(static_cast<int>(r) + 1);
            amount.push_back(amounts[r]);
        }
    // Element 0 of both arrays is filler, so the entry count is one less than their size: amounts
    // {2, 0, 1} give index {0, 1, 3}, amount {0, 2, 1} and a count of 2.
    glp_set_mat_col(problem_->lp, column, static_cast<int>(index.size()) - 1, index.data(), amount.data());
    return static_cast<std::size_t>(column - 1);
}

std::size_t LinearProgram::columns() const {
    return static_cast<std::size_t>(glp_get_num_cols(problem_->lp));
}

void LinearProgram::setRowBound(std::size_t row, double bound) {
    glp_set_row_bnds(problem_->lp, static_cast<int>(row) + 1, GLP_LO, bound, 0);
}

bool LinearProgram::solve(int iterationLimit) {
    glp_smcp parm;
    glp_init_smcp(&parm);
    parm.msg_lev = GLP_MSG_OFF;
    parm.it_lim = iterationLimit;
    const int before = glp_get_it_cnt(problem_->lp);
    const int status = glp_simplex(problem_->lp, &parm);
    // The library's counter runs on across calls, so only the difference is added, even when the
    // solve fails.
    problem_->iterations += glp_get_it_cnt(problem_->lp) - before;
    // A zero return only means the run ended normally; the problem may still be infeasible or
    // unbounded, so the status must be optimal too.
    return status == 0 && glp_get_status(problem_->lp) == GLP_OPT;
}

double LinearProgram::objective() const {
    return glp_get_obj_val(problem_->lp);
}

double LinearProgram::value(std::size_t column) const {
    return glp_get_col_prim(problem_->lp, static_cast<int>(column) + 1);
}

double LinearProgram::dual(std::size_t row) const {
    return glp_get_row_dual(problem_->lp, static_cast<int>(row) + 1);
}

namespace {

struct Search {
    std::vector<double> start; // from index 1, as the library counts
    int nodes = 0;
    int nodeLimit;
    int iterationsAtStart;
    std::int64_t iterationLimit;
    bool started = false;
};

void onSearchEvent(glp_tree* tree, void* info) {
    Search& search = *static_cast<Search*>(info);
    switch (glp_ios_reason(tree)) {
    case GLP_IHEUR:
        if (!search.started) glp_ios_heur_sol(tree, search.start.data());
        search.started = true;
        break;
    case GLP_ISELECT: {
        const int iterations = glp_get_it_cnt(glp_ios_get_prob(tree)) - search.iterationsAtStart;
        // With a nodeLimit of 3 the fourth selection request ends the search.
        if (++search.nodes > search.nodeLimit || iterations > search.iterationLimit) glp_ios_terminate(tree);
        break;
    }
    default:
        break;
    }
}

} // namespace

std::vector<double> LinearProgram::solveWhole(std::span<const double> incumbent, int nodeLimit,
                                              std::int64_t iterationLimit) {
    glp_prob* lp = problem_->lp;
    const int n = glp_get_num_cols(lp);
    std::vector<double> result(incumbent.begin(), incumbent.end());
    // Without its presolver, glp_intopt needs an optimal basis of the relaxation to start from.
    if (n == 0 || !solve(ITERATIONS_BEFORE_SEARCH)) return result;
    for (int j = 1; j <= n; ++j) glp_set_col_kind(lp, j, GLP_IV);
    // Counting starts after the relaxation, whose iterations solve has already added to the total.
    Search search{{0}, 0, nodeLimit, glp_get_it_cnt(lp), iterationLimit};
    search.start.insert(search.start.end(), incumbent.begin(), incumbent.end());
    glp_iocp parm;
    glp_init_iocp(&parm);
    parm.msg_lev = GLP_MSG_OFF;
    parm.cb_func = onSearchEvent;
    parm.cb_info = &search;
    glp_intopt(lp, &parm);
    problem_->iterations += glp_get_it_cnt(lp) - search.iterationsAtStart;
    problem_->searchNodes += search.nodes;
    const int status = glp_mip_status(lp);
    // A search stopped at a limit can still hold a feasible solution, so this status decides, not
    // the return of glp_intopt.
    if (status != GLP_OPT && status != GLP_FEAS) return result;
    double incumbentCost = 0, found = glp_mip_obj_val(lp);
    for (int j = 1; j <= n; ++j) incumbentCost += glp_get_obj_coef(lp, j) * incumbent[std::size_t(j - 1)];
    if (found >= incumbentCost) return result;
    // The library accepts values within a tolerance of whole, so they are rounded.
    for (int j = 1; j <= n; ++j) result[std::size_t(j - 1)] = std::round(glp_mip_col_val(lp, j));
    return result;
}

std::int64_t LinearProgram::iterations() const {
    return problem_->iterations;
}

std::int64_t LinearProgram::searchNodes() const {
    return problem_->searchNodes;
}

} // namespace tc
