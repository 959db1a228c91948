#include "SoundOutput.h"

// The sound output of a build without Qt Multimedia: never working, always silent.
namespace radovezu::toolkit {

class SoundOutput::Stream {};

SoundOutput::SoundOutput(int, QObject *parent)
    : QObject(parent)
{
}

SoundOutput::~SoundOutput() = default;

void SoundOutput::play(std::vector<std::int16_t>) {}

void SoundOutput::stop() {}

bool SoundOutput::isPlaying() const
{
    return false;
}

bool SoundOutput::isWorking() const
{
    return false;
}

} // namespace radovezu::toolkit
