#ifndef NEURO_SOM_LAYER_H
#define NEURO_SOM_LAYER_H

#include <iosfwd>
#include <string>
#include <vector>

class NetLineReader;

// A self-organising map: a grid of H by V neurons, each with a weight vector
// of getInputs() floats (all 0 at first). An input is answered by the
// neuron whose weights lie nearest to it (Euclidean distance); neurons are
// numbered horizontal index * V + vertical index and visited in that order,
// so ties go to the lower number.
//
// An input at 2^20 or more from every neuron is answered by neuron 0, and
// a report goes to the report file ("error.txt" in the working directory
// unless set otherwise), written anew. A grid without neurons answers no
// winner (-1) and writes nothing. Sizes below 0 count as 0; a grid of more
// than MAX_NEURONS neurons, or more than MAX_INPUTS inputs, is refused with a
// message and left without neurons.
class SOMLayer {
public:
  static constexpr float MAX_DISTANCE = 1048576.0f; // 2^20
  static constexpr int MAX_NEURONS = 65536;
  static constexpr int MAX_INPUTS = 4096;
  // The characters the weight loader reads of one line.
  static constexpr int MAX_WEIGHT_LINE = 4095;

  SOMLayer(int iInputs, int iHorizontal, int iVertical);

  int getInputs() const { return m_iInputs; }
  int getNeuronsHorizontal() const { return m_iHorizontal; }
  int getNeuronsVertical() const { return m_iVertical; }
  int getNeurons() const { return m_iHorizontal * m_iVertical; }
  // The weights of neuron (h, v), or null for a neuron the grid lacks.
  float* getWeights(int iHorizontal, int iVertical);
  const float* getWeights(int iHorizontal, int iVertical) const;
  // The weights of neuron number i (h * V + v), or null.
  float* getNeuronWeights(int i);
  const float* getNeuronWeights(int i) const;

  void setReportFile(const std::string& strFile) { m_strReportFile = strFile; }
  const std::string& getReportFile() const { return m_strReportFile; }

  // The winning neuron's number; -1 for a grid without neurons.
  int won(const float* inputs) const;
  // getNeurons() outputs: 1 at the winner, 0 elsewhere. False, writing
  // nothing, for a grid without neurons.
  bool propagate(const float* inputs, float* outputs) const;

  // One line per neuron, horizontal index outer, of getInputs() numbers;
  // lines empty, led by '#' or only white space are stepped over. Neurons
  // whose line is missing keep their weights. False, with a message, for a
  // missing, over-long or malformed line.
  bool loadWeights(std::istream& is);
  bool loadWeights(NetLineReader& reader);
  // Writes what loadWeights reads, under comments naming each neuron.
  bool saveWeights(std::ostream& os) const;

private:
  void reportNoWinner(const float* inputs, float fBest) const;

  int m_iInputs;
  int m_iHorizontal;
  int m_iVertical;
  std::vector<float> m_weights; // neuron-major
  std::string m_strReportFile = "error.txt";
};

#endif
