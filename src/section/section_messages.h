#pragma once
// The numbered errors that section analysis raises, each written by one routine from its fixed texts.

// Input Data Error 37: an elastic section with a moment capacity whose bending stiffness or plastic moment
// is not positive at an end its tables are built for.
void Report_Elastic_Plastic_Data_Error(int section);
