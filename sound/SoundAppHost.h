// The shell calls of the sound layer, in one place: the program's are in app/AppSoundHost.cpp,
// and the sound's tests give their own.
#pragma once

// The sound settings live in the family profile ("Mindcrafters1"); everything else in the
// product profile ("Mindcrafters1\Quadrop").
void SoundUseFamilyProfile();
void SoundUseProductProfile();
