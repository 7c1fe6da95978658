#pragma once

class DataTypes;

/// Lets data hold paints and models, and name the behaviours that show and move them.
void AddGraphicsTypes(DataTypes& types);
