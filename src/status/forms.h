#pragma once

// Makes this subsystem's forms known by name.
void registerStatusForms();
