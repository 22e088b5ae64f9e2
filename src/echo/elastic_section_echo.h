#pragma once
// Echo of an elastic pile section (type 11) or an elastic section with a specified moment capacity (type
// 12): the cross-sectional shape and its properties at the top and the bottom of the section.

// Writes the block of section k; report only.
void Echo_Elastic_Section(int k);
