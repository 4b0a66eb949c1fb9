// The compass's mode: a quadrant number (0 none, 1 north, 2 south, 3 east, 4 west, 5 west design)
// and a simulation flag. A host value type, copied freely.
#pragma once

class OruPLMCompassMode {
public:
    enum Number { None = 0, North = 1, South = 2, East = 3, West = 4, WestDesign = 5 };

    OruPLMCompassMode() = default;
    OruPLMCompassMode(int mode, bool simulation) : _mode(mode), _simulation(simulation) {}

    int GetMode() const { return _mode; }
    void SetMode(int mode) { _mode = mode; }
    bool GetSimulationMode() const { return _simulation; }
    void SetSimulationMode(bool simulation) { _simulation = simulation; }

    friend bool operator==(const OruPLMCompassMode& a, const OruPLMCompassMode& b) {
        return a._mode == b._mode && a._simulation == b._simulation;
    }
    friend bool operator!=(const OruPLMCompassMode& a, const OruPLMCompassMode& b) {
        return !(a == b);
    }

private:
    int _mode = 0;
    bool _simulation = false;
};
