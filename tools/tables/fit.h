// Polynomial fits on [low, high]. Coefficients are returned in ascending order of their powers.
#pragma once

#include <functional>

#include "real.h"

namespace tables {

using RealFunction = std::function<Real(const Real&)>;

// The polynomial that interpolates f at the Chebyshev nodes: nearly the best in absolute error. Not rounded.
Row chebyshevFit(const RealFunction& f, const Real& low, const Real& high, int degree);

// The best polynomial in relative error whose coefficient k has bits[k] significant bits. f must have no zero on the
// interval, and be smooth enough there for an interpolant of twice the degree and more to stand in for it.
Row relativeMinimaxFit(const RealFunction& f, const Real& low, const Real& high, const std::vector<int>& bits);

// c0 + c1 x + c2 x^2 + ..., by Horner's rule.
Real valueAt(const Row& coefficients, const Real& x);

// The polynomial whose largest weighted error, weight[i] * |p(x[i]) - y[i]|, is least over the given points, which must
// be in increasing order. The weights may jump from point to point. Not rounded.
Row weightedMinimaxFit(const Row& x, const Row& y, const Row& weight, int degree);

}  // namespace tables
