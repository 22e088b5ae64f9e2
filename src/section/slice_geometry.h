#pragma once
// Preparation of the slice stack of the section being analysed: from Active_Section and Section_Model_Kind it
// sets the depth and width of the stack, the rotation of the loading angle, the section and H outlines, the
// rotated bar positions and core centres, the slice boundaries, and has the slice areas and centres computed.
// The concrete law and the prestress of the section are prepared apart.

// Prepares the slices for the loading angle (radians; every analysis of the system passes 0). A section whose
// outline has more than Max_Outline_Vertices vertices, or more bars than the bar tables hold, is refused: the
// internal error is recorded and the result is false.
bool Prepare_Section_Slices(double angle);

// Every slice boundary SliceY(j) = top - (j - 1) t, each by one multiplication; also Slice_Thickness := t.
void Set_Slice_Levels(double top, double thickness);

// Fills every slice area array that the current Section_Model_Kind uses (Slice_Model), from the geometry set by
// Prepare_Section_Slices and the materials of Active_Section.
void Compute_Slice_Areas();
