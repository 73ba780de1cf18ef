#ifndef NEURO_NEURO_TYPES_H
#define NEURO_NEURO_TYPES_H

// The activation that every neuron of a layer applies to its weighted sum.
// The values are fixed: they may stand in files and tools as numbers. Any
// other value (the type holds every int) makes a neuron answer -1 whatever
// its input.
enum NeuronActivationT : int {
  ACTIVATION_SIGMOID = 0,         // 1 / (1 + e^-x), in (0, 1)
  ACTIVATION_BIPOLAR_SIGMOID = 1, // 2 / (1 + e^-x) - 1, in (-1, 1)
  ACTIVATION_GAUSSIAN = 2         // e^(-x*x), in (0, 1]
};

// A mode kept with each network for the tools that build them; evaluation
// never looks at it.
enum NeuroModeT : int { NEURO_MODE_DEFAULT = 0 };

#endif
