// The shell calls of the sound layer, in one place, so that tests can give their own.
#pragma once

// The sound settings live in the family profile ("Mindcrafters1"); everything else in the
// product profile ("Mindcrafters1\Quadrop").
void SoundUseFamilyProfile();
void SoundUseProductProfile();
