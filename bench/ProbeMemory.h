#pragma once

// The process's peak resident size so far, in kB; 0 where the system does not say.
long peakResidentKb();
