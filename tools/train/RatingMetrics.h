#ifndef TOOLS_TRAIN_RATING_METRICS_H
#define TOOLS_TRAIN_RATING_METRICS_H

#include <iosfwd>

// How well ratings in (0, 1) predict labels in [0, 1] (the success share of
// a situation's simulated runs).
//
// Log-loss and Brier score compare each rating with its label as it is;
// the AUC (the chance that a situation that mostly succeeds rates above
// one that mostly fails, ties counting half) splits the labels at 0.5; the
// calibration table groups the ratings into ten bins of width 0.1 and
// compares the mean rating of each bin with the mean label in it.
struct RatingQuality {
  static constexpr int BINS = 10;
  int iCount = 0;
  double dLogLoss = 0.0;
  double dBrier = 0.0;
  double dAuc = 0.0; // 0.5 when one of the two classes is empty
  int iBinCount[BINS] = {};
  double dBinRating[BINS] = {};
  double dBinLabel[BINS] = {};
};

class RatingMetrics {
public:
  // Ratings are clamped to [1e-7, 1 - 1e-7] for the log-loss. An empty set
  // gives zeros.
  static RatingQuality measure(const float* ratings, const float* labels, int iCount);
  static void print(std::ostream& os, const char* strName, const RatingQuality& q);
};

#endif
