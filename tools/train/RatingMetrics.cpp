/*
 * Scores ratings against labels and prints the figures as text. One pass over the samples gathers
 * the loss sums and the bins, which are then divided into means, while the AUC needs its own sort
 * by rating.
 */
#include "tools/train/RatingMetrics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <ostream>
#include <vector>

namespace {

// Keeps both logarithms finite for ratings of exactly 0 or 1.
constexpr double CLAMP = 1e-7;
constexpr double POSITIVE = 0.5;

// The AUC from the rank sum of the positives, ties sharing their mean rank.
double aucOf(const float* ratings, const float* labels, int iCount) {
  std::vector<int> order(static_cast<std::size_t>(iCount));
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) { return ratings[a] < ratings[b]; });
  double dRankSum = 0.0;
  long long iPositives = 0;
  for (int i = 0; i < iCount;) {
    int j = i;
    while (j < iCount && ratings[order[j]] == ratings[order[i]])
      ++j;
    // A tie at sorted positions 1 and 2 has i = 1 and j = 3, so both get rank 2.5.
    const double dMeanRank = 0.5 * (i + 1 + j); // ranks i+1 .. j
    for (int k = i; k < j; ++k)
      if (labels[order[k]] >= POSITIVE) {
        dRankSum += dMeanRank;
        ++iPositives;
      }
    i = j;
  }
  const long long iNegatives = iCount - iPositives;
  // With one class empty there are no pairs to compare, and the division below would be by zero.
  if (iPositives == 0 || iNegatives == 0) return 0.5;
  // Ratings 0.2, 0.4, 0.4, 0.9 with labels 0, 0, 1, 1: the positives' ranks 2.5 and 4 sum to 6.5;
  // less 3, the smallest sum two positives can have, that leaves 3.5 of 4 pairs, an AUC of 0.875.
  return (dRankSum - 0.5 * static_cast<double>(iPositives) * (iPositives + 1)) /
         (static_cast<double>(iPositives) * static_cast<double>(iNegatives));
}

} // namespace

RatingQuality RatingMetrics::measure(const float* ratings, const float* labels, int iCount) {
  RatingQuality q;
  if (ratings == nullptr || labels == nullptr || iCount < 1) return q;
  q.iCount = iCount;
  for (int i = 0; i < iCount; ++i) {
    const double p = std::min(1.0 - CLAMP, std::max(CLAMP, static_cast<double>(ratings[i])));
    const double y = labels[i];
    q.dLogLoss -= y * std::log(p) + (1.0 - y) * std::log(1.0 - p);
    q.dBrier += (ratings[i] - y) * (ratings[i] - y);
    // A rating of 0.37 falls into bin 3; 1.0 would give 10 and is held in bin 9.
    const int iBin = std::min(RatingQuality::BINS - 1,
                              std::max(0, static_cast<int>(ratings[i] * RatingQuality::BINS)));
    ++q.iBinCount[iBin];
    q.dBinRating[iBin] += ratings[i];
    q.dBinLabel[iBin] += y;
  }
  q.dLogLoss /= iCount;
  q.dBrier /= iCount;
  // Empty bins keep their zeros instead of being divided by zero.
  for (int b = 0; b < RatingQuality::BINS; ++b)
    if (q.iBinCount[b] > 0) {
      q.dBinRating[b] /= q.iBinCount[b];
      q.dBinLabel[b] /= q.iBinCount[b];
    }
  q.dAuc = aucOf(ratings, labels, iCount);
  return q;
}

void RatingMetrics::print(std::ostream& os, const char* strName, const RatingQuality& q) {
  char strLine[160];
  std::snprintf(strLine, sizeof(strLine),
                "%s on %d held-out situations: log-loss %.4f, Brier score %.4f, AUC %.4f\n",
                strName, q.iCount, q.dLogLoss, q.dBrier, q.dAuc);
  os << strLine << "  rating bin   situations  mean rating  success share\n";
  for (int b = 0; b < RatingQuality::BINS; ++b) {
    std::snprintf(strLine, sizeof(strLine), "  %.1f - %.1f   %10d  %11.3f  %13.3f\n",
                  b / 10.0, (b + 1) / 10.0, q.iBinCount[b], q.dBinRating[b], q.dBinLabel[b]);
    os << strLine;
  }
}
