// SPDX-License-Identifier: GPL-2.0-or-later
// No device: nothing is heard. Music is timed on the virtual clock, so a
// screen that keeps its music going sees it end and starts it again, as it
// would on a machine.
#include "platform/audio_device.h"
#include "platform/platform.h"

namespace plat {
namespace {

class HeadlessAudio : public AudioDevice {
public:
    bool Open(Mixer&, std::mutex&) override { return false; }
    bool Pulls() const override { return false; }
    bool OpenMusicPlayer() override { return true; }

    int LoadMusic(std::vector<uint8_t>, uint32_t lengthMs) override {
        lengths_.push_back(lengthMs);
        return static_cast<int>(lengths_.size()) - 1;
    }
    void PlayMusic(int music) override {
        if (music < 0 || static_cast<size_t>(music) >= lengths_.size()) {
            return;
        }
        current_ = music;
        started_ = TickCount();
    }
    void StopMusic(int music) override {
        if (music == current_) {
            current_ = -1;
        }
    }
    void StopAllMusic() override { current_ = -1; }
    void SetMusicVolume(float) override {}
    bool MusicPlaying(int music) override {
        return music >= 0 && music == current_ && TickCount() - started_ < lengths_[static_cast<size_t>(music)];
    }

private:
    std::vector<uint32_t> lengths_;
    int current_ = -1;
    uint32_t started_ = 0;
};

} // namespace

AudioDevice* MakeHeadlessAudio() { return new HeadlessAudio; }

} // namespace plat
