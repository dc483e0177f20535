"""All that a schema needs: `from tools.content.tables import *`. See docs/content.md."""
from ..art import catalogue as art
from .columns import (AnimationRef, Bits, Byte, CellRef, Column, Command, Counted, Enum, Flag, FrameRef, Grid, ImageRef,
                      Int, Legend, List, Long, Named, PipeList, Record, Ref, SetRef, Short, SoundRef, Switch, Text,
                      Unwritten)
from .schema import AUTO, DENSE, SPARSE, Table

__all__ = [name for name in dir() if name[0].isupper()] + ["art"]
