#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A Standard MIDI File (format 1) built event by event, times in ticks.
class MidiFile {
 public:
  static constexpr int kTicksPerQuarter = 480;

  int AddTrack(const std::string& name);
  void Tempo(int track, int64_t tick, double bpm);
  void Program(int track, int64_t tick, int channel, int program);
  void Control(int track, int64_t tick, int channel, int controller, int value);
  void Note(int track, int64_t tick, int channel, int key, int velocity, int64_t length);
  void End(int64_t tick);  // every track ends here

  std::vector<unsigned char> Bytes() const;

 private:
  struct Event {
    int64_t tick;
    int order;  // at the same tick: note-offs first, then the rest in insertion order
    std::vector<unsigned char> data;
  };
  void add(int track, int64_t tick, int order, std::vector<unsigned char> data);

  std::vector<std::vector<Event>> tracks_;
  int64_t end_ = 0;
};
